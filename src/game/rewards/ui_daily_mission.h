// The missions popup. It shows what TaskController holds, and drives the claim when every mission is done.
#pragma once

#include "game/core/task_data.h"
#include "game/shell/pop_up.h"

namespace korva {

class ParticleSystem;
class Text;
class UIDailyMissionItem;
class UIDigitalClock;
class UIProgress;

class UIDailyMission : public PopUp {
 public:
  Ref<UIProgress> progress;
  Ref<Text> txtProgress, txtReward;
  Ref<UIDigitalClock> clockReset;
  std::vector<Ref<UIDailyMissionItem>> listMissions;  // As many as the longest list.
  ObjectRef grid;
  ObjectRef rewardChecked;
  Ref<ParticleSystem> eGet, eSpark;

  void SetUp(SpriteRef miniGame, SpriteRef skin, SpriteRef sushi, SpriteRef decorPet, Action callback);
  void Show() override;
  void Hide() override;

  void UpdateProgress(int addition);
  void OnNewTaskComplete();
  void OnTimerEnd();
  void ResetMissionList();
  void OnMissionSelect(TaskData data);

 private:
  bool IsOpen() const;
  void ShowProgress(float duration);
  void ClaimReward();
  void DealAnew();

  bool isDismissEnabled = false;  // Not until the bar has caught up.
  int progressCount = 0;
  SpriteRef iconMiniGame, iconSkin, iconSushi, iconDecorPet;
};

}  // namespace korva
