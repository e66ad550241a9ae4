/*
 * Deals the daily missions, marks them done as the player acts, pays for a finished list, and
 * serves the fan requests of the day script. SetUp restores the saved list or has ResetTaskList
 * deal another. CheckTaskCompletion compares an action with the missions, and SetTaskDone records,
 * saves and announces a match. The list is held in CurrentTasks, its IDs and flags in the save
 * record, and the waiting reward in both IsAllTasksDone and a preference, so a change to one must
 * reach the others. The live requests depend only on the day and live index of the saved game.
 */
#include "game/core/task_controller.h"

#include <fmt/core.h>

#include <numeric>

#include "engine/core/log.h"
#include "engine/core/toolchain.h"
#include "engine/device/calendar.h"
#include "engine/storage/prefs.h"
#include "game/core/constants.h"
#include "game/core/data_controller.h"
#include "game/core/food_data_controller.h"
#include "game/core/utility.h"
#include "game/shell/game_ui_controller.h"

namespace korva {
namespace {

TaskSaveData& Saves() { return DataController::Instance()->TaskSaves; }

}  // namespace

// IsSavedListUsable and SetTaskDone measure against this count, so it has to change together with
// CurrentTasks: 1 for the single first mission, otherwise 4.
PerRun<int> TaskController::TotalTaskCount{kMissionsPerList};

void TaskController::OnValidate() {
  for (int i = 0; i < std::ssize(Days); ++i) Days[i].Name = "Day " + std::to_string(i + 1);
  // Saved lists hold these IDs and SetUp uses them as positions in Tasks, so reordering the
  // catalogue changes which missions an existing save refers to.
  for (int i = 0; i < std::ssize(Tasks); ++i) Tasks[i].ID = i;
}

void TaskController::SetUp() {
  if (std::exchange(isInitialized, true)) return;
  const bool isRewardPending = IsPrefOn(Constants::Prefs::MissionRewardPending);
  // The first day's single mission stays past its day for as long as its reward waits.
  if (SavedGame().DayIndex == 0 || (isRewardPending && Saves().IDs.size() == 1)) TotalTaskCount = 1;
  if (!IsSavedListUsable()) return ResetTaskList();

  CurrentTasks.clear();
  for (int i = 0; i < TotalTaskCount; ++i) {
    TaskData& task = CurrentTasks.emplace_back(Tasks[Saves().IDs[i]]);
    // The roll is not saved, so a restored list gets new items while keeping its done flags. A
    // single mission keeps what the catalogue asks for.
    if (TotalTaskCount > 1) RollRequirement(task);
    task.IsDone = Saves().TaskDone[i];
  }
  // Has to wait until the loop ends, because it clears and rewrites the saved flags that the loop
  // reads.
  CountDone();
  // A claimed list still has all its missions done. Only the preference tells it from one that
  // waits for its claim.
  IsAllTasksDone = isRewardPending && numTasksDone == TotalTaskCount;
}

bool TaskController::IsSavedListUsable() const {
  const TaskSaveData& saves = Saves();
  // A list that is too short, such as the empty one of a new save, is turned down without a
  // warning. With 4 expected, 3 IDs pass quietly to a new deal, while 5 IDs are logged.
  if (std::ssize(saves.IDs) < TotalTaskCount) return false;
  const bool isSound = std::ssize(saves.IDs) == TotalTaskCount && saves.TaskDone.size() >= saves.IDs.size() &&
                       ranges::all_of(saves.IDs, [&](int id) { return id >= 0 && id < std::ssize(Tasks); });
  if (!isSound) Log::Warning("The saved missions do not fit the day or the catalogue; dealing new ones");
  return isSound;
}

void TaskController::RollRequirement(TaskData& task) const {
  const FoodDataController& tables = *FoodDataController::Instance();
  if (task.Type == TaskType::MinimartShopping) task.RequiredFood = Random::Pick(tables.ListFoodsInMiniMart).ID;
  if (task.Type == TaskType::PetFoodShopping) task.RequiredFood = Random::Pick(tables.PetFoods).ID;
  if (task.Type == TaskType::FoodShipping) task.RequiredFood = Random::Pick(tables.Foods).ID;
  if (task.Type != TaskType::LiveSushiMaking) return;

  task.RequiredSushiIngredientLayer = static_cast<int>(Utility::GetRandomEnum<SushiLayer>());
  std::vector<int> offered;
  for (const IngredientData& each : tables.LayerIngredients.at(task.RequiredSushiIngredientLayer).Ingredients) {
    // At least one ingredient of the layer must be offered on this day, since picking from an
    // empty list throws.
    if (FoodDataController::IsOfferedOn(each, SavedGame().DayIndex)) offered.push_back(each.Index);
  }
  task.RequiredSushiIngredientID = Random::Pick(offered);
}

void TaskController::ResetTaskList() {
  // All done but never claimed, as when the popup was not opened again that day: it pays with the deal, in its flush.
  const int unclaimed = IsAllTasksDone ? ListReward() : 0;
  // The reward is summed before this line because ListReward reads CurrentTasks.
  CurrentTasks.clear();
  if (SavedGame().DayIndex == 0) {
    CurrentTasks.push_back(Tasks.at(0));
  } else {
    // Drawing from a copy and erasing what was drawn keeps a mission from appearing twice. The
    // catalogue needs at least four missions, or at() throws once the copy runs out.
    std::vector<TaskData> left = Tasks;
    while (std::ssize(CurrentTasks) < kMissionsPerList) {
      const int drawn = Random::Range(0, static_cast<int>(left.size()));
      CurrentTasks.push_back(left.at(drawn));
      left.erase(left.begin() + drawn);
    }
  }
  TotalTaskCount = CurrentTasks.size();
  Saves().IDs.clear();
  for (TaskData& task : CurrentTasks) {
    task.IsDone = false;
    Saves().IDs.push_back(task.ID);
  }
  TaskDone.clear();
  // For four new missions this writes four false flags, a count of 0 and a TaskIndex of 0.
  CountDone();
  SetRewardPending(false);
  Prefs::SetString(Constants::Prefs::MissionsDealtOn, Calendar::Format(Calendar::Today()));  // Goes with the list.
  if (unclaimed == 0) return DataController::Instance()->SaveTasks();
  SavedGame().AddCoin(unclaimed);
  DataController::Instance()->SaveDataAndTasks();
  Hub().GiveBack(unclaimed, fmt::format("Missions reward: +{} Coin", unclaimed));
}

bool TaskController::IsDealtToday() const {
  const auto dealt = Calendar::Parse(Prefs::GetString(Constants::Prefs::MissionsDealtOn));
  return dealt && Calendar::DaysBetween(*dealt, Calendar::Today()) == 0;
}

void TaskController::CountDone() {
  std::vector<bool>& flags = Saves().TaskDone;
  flags.clear();
  for (const TaskData& task : CurrentTasks) flags.push_back(task.IsDone);
  numTasksDone = ranges::count(CurrentTasks, true, &TaskData::IsDone);
  // TaskIndex is the first open position. Flags of done, done, open, done give a count of 3 and an
  // index of 2. When all four are done it is 4, past the end, which CurrentTask answers with a
  // mission of type None.
  Saves().TaskIndex = ranges::find(CurrentTasks, false, &TaskData::IsDone) - CurrentTasks.begin();
}

// The preference goes out with the save that follows.
void TaskController::SetRewardPending(bool isPending) {
  IsAllTasksDone = isPending;
  Prefs::SetInt(Constants::Prefs::MissionRewardPending, isPending);
}

void TaskController::CheckTaskCompletion(TaskType taskType, int itemID, int layerID) {
  for (int i = 0; i < std::ssize(CurrentTasks); ++i) {
    // There is no break, so one action can finish several missions of the same kind. Those already
    // done match again, and SetTaskDone ignores them.
    if (CurrentTasks[i].IsMetBy(taskType, itemID, layerID)) SetTaskDone(i);
  }
}

void TaskController::SetTaskDone(int index) {
  TaskData& task = CurrentTasks.at(index);
  if (std::exchange(task.IsDone, true)) return;  // Or a claimed list could be made to pay again.
  TaskDone.push_back(index);
  CountDone();
  // Relies on the count that CountDone has just refreshed: the third of four missions gives false,
  // the fourth true.
  SetRewardPending(numTasksDone == TotalTaskCount);
  DataController::Instance()->SaveTasks();

  // A sushi mission is announced with its ingredient only when the live ends.
  const SpriteRef item = task.Type == TaskType::LiveSushiMaking ? nullptr : task.RequiredItemSprite();
  Hub().ShowMissionCompleteNotice(task.Title(), task.Type, item);
}

// Adds up the whole list without looking at IsDone.
int TaskController::ListReward() const {
  return std::accumulate(CurrentTasks.begin(), CurrentTasks.end(), 0,
                         [](int sum, const TaskData& task) { return sum + task.RewardCoin; });
}

void TaskController::ClaimMissionReward(ObjectRef rewardTransform, Action callback) {
  const int reward = ListReward();
  SavedGame().AddCoin(reward);
  // Must come before ResetTaskList below, which would otherwise take the list for unclaimed and
  // pay it a second time.
  SetRewardPending(false);
  TaskDone.clear();
  SaveGame();  // The coins and the cleared flag in one flush.
  // Only a single mission is replaced at once. A list of four stays with its missions marked done
  // until the next deal.
  if (CurrentTasks.size() == 1) ResetTaskList();
  Hub().ShowGrant(reward, rewardTransform, callback);
}

TaskData TaskController::CurrentTask() const {
  const std::size_t index = Saves().TaskIndex;
  return index < CurrentTasks.size() ? CurrentTasks[index] : TaskData{};
}

TaskData TaskController::FirstOpenTask(TaskType type) const {
  const auto found = ranges::find_if(CurrentTasks, [&](const TaskData& t) { return t.Type == type && !t.IsDone; });
  return found != CurrentTasks.end() ? *found : TaskData{};
}

const LivestreamTask& TaskController::CurrentLiveStreamTask() {
  const GameData& saved = SavedGame();
  auto& served = currentLivestreamTask;
  // The same request is returned until the day or the live index changes, so repeated calls do not
  // draw another fan or order. The reference points into the cache, and its contents change when
  // the next request is served.
  if (served && served->DayIndex == saved.DayIndex && served->TaskIndex == saved.LiveTaskIndex) return *served;

  // With 3 requests on a scripted day, a live index of 5 is cut to 2, the last one. Days after the
  // script draw at random instead.
  const auto& requests = CurrentDay().LivestreamTasks;
  // The day can be changed from outside, which leaves the live index past a shorter day's end.
  served = IsScriptedDay() ? requests.at(std::min(saved.LiveTaskIndex, DayQuota() - 1)) : Random::Pick(requests);
  served->OrdererName = Random::Pick(FanNames);
  // These two stamps are what the check at the top compares. They go on the cached copy, so the
  // script stays as it was.
  served->DayIndex = saved.DayIndex;
  served->TaskIndex = saved.LiveTaskIndex;
  return *served;
}

// With 5 entries in Days, day indexes 0 to 3 are scripted, and 4 and above share the last entry.
bool TaskController::IsScriptedDay() const { return SavedGame().DayIndex < std::ssize(Days) - 1; }

const DayData& TaskController::CurrentDay() const {
  return Days.at(IsScriptedDay() ? SavedGame().DayIndex : Days.size() - 1);
}

// Grows by one live a day up to the cap: with a cap of 10, day index 6 gives 7 and day index 12
// gives 10.
int TaskController::GetTaskLimit() const { return std::min(totalLiveTaskLimit, SavedGame().DayIndex + 1); }

int TaskController::DayQuota() const { return IsScriptedDay() ? CurrentDay().LivestreamTasks.size() : GetTaskLimit(); }

int TaskController::LiveReward(TaskType type) const {
  switch (type) {
    case TaskType::LiveSushiMaking: return RewardLiveSushiMaking;
    case TaskType::MinimartShopping: return RewardLiveMinimartEating;
    case TaskType::FoodShipping: return RewardLiveShipFoodEating;
    default: return 0;
  }
}

}  // namespace korva
