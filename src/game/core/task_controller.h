// The daily missions and the day script. It outlives the game scene, and is set up by the first one.
#pragma once

#include <optional>

#include "engine/core/per_run.h"
#include "game/core/ranged.h"
#include "game/core/singleton.h"
#include "game/core/task_data.h"

namespace korva {

class TaskController : public Singleton<TaskController> {
 public:
  static constexpr int kMissionsPerList = 4;

  std::vector<DayData> Days;  // The last day is the pool for every day after the script.
  std::vector<TaskData> Tasks;
  std::vector<LivestreamTask> RepetitiveLiveTasks;
  std::vector<std::string> FanNames;
  int RewardLiveSushiMaking = 200, RewardLiveMinimartEating = 300, RewardLiveShipFoodEating = 300;
  int totalLiveTaskLimit = 10;
  Ranged::rint FanOfferRewardScale100{5, 11};

  static PerRun<int> TotalTaskCount;
  std::vector<TaskData> CurrentTasks;
  std::vector<int> TaskDone;    // Positions of the missions done since the list was last shown or claimed.
  bool IsAllTasksDone = false;  // And not yet claimed.

  void OnValidate() override;

  // Missions.
  void SetUp();
  void ResetTaskList();
  void CheckTaskCompletion(TaskType taskType, int itemID, int layerID);
  void SetTaskDone(int index);
  void ClaimMissionReward(ObjectRef rewardTransform, Action callback);
  // What the current list pays when all of it is done.
  int ListReward() const;
  // The list in hand was dealt today. One dealt on a later date, by a clock set ahead, is not today's.
  bool IsDealtToday() const;
  // The first day's single mission is done, and not yet claimed.
  bool IsFirstRewardWaiting() const { return IsAllTasksDone && CurrentTasks.size() <= 1; }
  // Of type None when all are done.
  TaskData CurrentTask() const;
  // The first mission of a kind that is not done; of type None when there is no such mission.
  TaskData FirstOpenTask(TaskType type) const;

  // The day script.
  const LivestreamTask& CurrentLiveStreamTask();
  const DayData& CurrentDay() const;
  int GetTaskLimit() const;
  // The sushi lives that end today.
  int DayQuota() const;
  // What the completion panel of a kind of live offers.
  int LiveReward(TaskType type) const;

 private:
  bool IsScriptedDay() const;
  bool IsSavedListUsable() const;
  void RollRequirement(TaskData& task) const;
  void CountDone();
  void SetRewardPending(bool isPending);

  int numTasksDone = 0;
  bool isInitialized = false;
  std::optional<LivestreamTask> currentLivestreamTask;
};

}  // namespace korva
