#include "game/rewards/ui_daily_mission.h"

#include <fmt/format.h>

#include "engine/core/toolchain.h"
#include "engine/graphics/particle_system.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/core/constants.h"
#include "game/core/data_controller.h"
#include "game/core/task_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/rewards/ui_daily_mission_item.h"
#include "game/services/analytics_controller.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_digital_clock.h"
#include "game/shell/ui_progress.h"

namespace korva {
namespace {

constexpr float kBarTime = 0.3f, kDealTime = 0.3f, kBubbleDelay = 1;

int MissionCount() { return TaskController::Instance()->CurrentTasks.size(); }

}  // namespace

void UIDailyMission::SetUp(SpriteRef miniGame, SpriteRef skin, SpriteRef sushi, SpriteRef decorPet, Action callback) {
  rewardChecked->SetActive(false);
  LogEvent("daily_mission_enter");
  iconMiniGame = miniGame;
  iconSkin = skin;
  iconSushi = sushi;
  iconDecorPet = decorPet;

  TaskController& tasks = *TaskController::Instance();
  const std::vector<int> newlyDone = std::exchange(tasks.TaskDone, {});
  for (int i = 0; i < std::ssize(listMissions); ++i) {
    UIDailyMissionItem& row = *listMissions[i];
    row.object()->SetActive(i < MissionCount());
    if (i >= MissionCount()) continue;
    row.index = i;
    row.SetUp(this, tasks.CurrentTasks[i], miniGame, skin, sushi, decorPet, ranges::count(newlyDone, i) > 0);
  }
  txtReward->SetText(std::to_string(tasks.ListReward()));
  progressCount = ranges::count(tasks.CurrentTasks, true, &TaskData::IsDone);
  ShowProgress(newlyDone.empty() ? 0 : kBarTime);
  for (const int i : newlyDone) listMissions.at(i)->SetMissionDone();

  clockReset->CountToMidnight({this, &UIDailyMission::OnTimerEnd});
  callback();
}

void UIDailyMission::Show() {
  PopUp::Show();
  clockReset->Resume();  // For when it comes back from under another popup.
}

void UIDailyMission::Hide() {
  if (!isDismissEnabled) return;
  eSpark->Stop();
  clockReset->Stop();  // Midnight deals anew only before the player's eyes.
  PopUp::Hide();
  Character().ShowTaskDialog(kBubbleDelay);
  Hub().RefreshHome();
  Hub().CheckUnlockedMinimart();
}

bool UIDailyMission::IsOpen() const { return canvas->blocksRaycasts; }

void UIDailyMission::UpdateProgress(int addition) {
  progressCount += addition;
  ShowProgress(kBarTime);
}

void UIDailyMission::ShowProgress(float duration) {
  isDismissEnabled = false;  // Closed now, it would leave Home offering a reward that the bar's end pays.
  txtProgress->SetText(fmt::format("{} / {}", progressCount, MissionCount()));
  progress->SetProgress(static_cast<float>(progressCount) / MissionCount(), 0, duration,
                        {this, &UIDailyMission::OnNewTaskComplete});
}

void UIDailyMission::OnNewTaskComplete() {
  const bool isFull = progressCount == MissionCount();
  isFull ? eSpark->Stop() : eSpark->Play();
  if (isFull) rewardChecked->SetActive(true);
  if (isFull && TaskController::Instance()->IsAllTasksDone) ClaimReward();
  isDismissEnabled = true;
}

void UIDailyMission::ClaimReward() {
  eGet->Play();
  const auto onCounted = [this, isFirstMission = MissionCount() == 1] {
    if (isFirstMission) Prefs::SetInt(Constants::Prefs::FirstMissionComplete, 1);
    if (!IsOpen()) return;  // The claim has dealt the next list, which Home is showing by now.
    if (isFirstMission) ResetMissionList();
    Character().HideTaskDialog();
  };
  TaskController::Instance()->ClaimMissionReward(rewardChecked, {this, onCounted});
}

void UIDailyMission::ResetMissionList() {
  canvas->interactable = false;  // It goes on blocking, or presses would reach Home behind it.
  Tween::Scale(grid, 0, kDealTime).OnComplete(this, [this] {
    DealAnew();
    Tween::Scale(grid, 1, kDealTime).OnComplete(this, [this] { canvas->interactable = true; });
  });
}

void UIDailyMission::OnTimerEnd() {
  if (SavedGame().DayIndex > 0) DealAnew();
}

void UIDailyMission::DealAnew() {
  TaskController::Instance()->ResetTaskList();
  SetUp(iconMiniGame, iconSkin, iconSushi, iconDecorPet, {});
}

void UIDailyMission::OnMissionSelect(TaskData data) {
  if (!isDismissEnabled) return;
  Hide();
  Hub().ShowScreenFor(data.Type);
}

}  // namespace korva
