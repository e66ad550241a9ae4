/*
 * Sets up the frame of the scene's UI, shows the panels of the current stage and works the cover
 * that hides a change. SwitchStageUI reads GlobalController::CurrentStage, so the stage has to be
 * set before the call. It and ShowLevelBreak share the cover and the coverLift tween, and the
 * cover's raycastTarget also tells IsHomeClear that a transition is running. Names, badges and the
 * day bar change only when their update methods are called.
 */
#include "game/shell/game_ui_controller.h"

#include "engine/graphics/particle_system.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/cooking/tut_hand.h"
#include "game/core/constants.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/task_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/rewards/day_up_ui.h"
#include "game/rewards/ui_lucky_spin.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/motion.h"
#include "game/shell/sound_controller.h"
#include "game/shell/ui_home.h"
#include "game/shopping/ui_mini_mart.h"
#include "game/shopping/ui_ship_food.h"

namespace korva {
namespace {

constexpr float kStageFadeTime = 0.4f;
constexpr float kBubbleDelay = 1;

}  // namespace

void GameUIController::Start() {
  isUION = !GlobalController::Instance()->ForTesting;
  btnToggleUI->SetActive(!isUION);
  for (const auto& scaler : canvasScalers) scaler->matchWidthOrHeight = IsUIMatchWidth() ? 0 : 1;
  cover->object()->SetActive(true);
  Ads().HideMREC();  // A panel that was open when the last scene ended never got to hide it.
  UpdatePlayerName();
  UpdateDayProgress();
}

bool GameUIController::IsUIMatchWidth() { return GlobalController::IsScreenNarrow(); }

void GameUIController::SwitchStageUI() {
  switch (*GlobalController::CurrentStage) {
    case StageScreen::Home: ShowHome(); break;
    case StageScreen::SushiRollGame:
      CanvasGate::Set(sushiRollGame, true);
      CanvasGate::Set(liveStream, false);
      homeUI->Hide();
      break;
    case StageScreen::LiveStream:
      CanvasGate::Set(sushiRollGame, false);
      homeUI->Hide();
      shipFoodUI->Hide();
      miniMartUI->Hide();
      CanvasGate::Set(liveStream, true);
      break;
    default: break;
  }
  if (eVictory) eVictory->StopAndClear();
  // The stage is read again when the fade ends, since it may have changed in those 0.4 seconds.
  LiftCover(kStageFadeTime, 0, {this, [this] {
                                  if (GlobalController::CurrentStage != StageScreen::Home) return;
                                  GiveOwed();
                                  uiLuckySpin->CheckFreeSpin();
                                }});
}

void GameUIController::ShowHome() {
  CanvasGate::Set(sushiRollGame, false);
  CanvasGate::Set(liveStream, false);
  homeUI->Show();
  RefreshHome();
  // A change of 0 brings the top bar to the saved coins: from the number it last showed, or
  // straight at the total if it has shown none.
  UpdateCoin({}, 0);
  // On a new day the task dialog and the daily bonus check are skipped, so neither comes up along
  // with that screen.
  if (GlobalController::IsDayUp) {
    dayUp->ShowUp();
  } else {
    Character().ShowTaskDialog(kBubbleDelay);
    CheckAndShowDailyBonus();
  }
  Ads().ShowBanner();
}

void GameUIController::ShowLevelBreak(Action callback, float duration, float delay, bool hideCover) {
  coverLift.Cancel();  // Its end would let input through the new cover.
  cover->raycastTarget = true;
  Tween::Alpha(cover, 1, duration).OnComplete(this, [=, this] {
    // The lift starts before the callback, so a callback that calls SwitchStageUI replaces this
    // lift with its own.
    if (hideCover) LiftCover(duration, delay, {});
    callback();
  });
}

void GameUIController::LiftCover(float duration, float delay, Action then) {
  coverLift.Cancel();
  // Input stays blocked through the delay as well as the fade.
  cover->raycastTarget = true;
  coverLift = Tween::Alpha(cover, 0, duration).Delay(delay).OnComplete(this, [this, then] {
    // Cleared before `then` runs: GiveOwed asks IsHomeClear, which is false while the cover takes
    // raycasts, and would have to wait for a retry.
    cover->raycastTarget = false;
    then();
  });
}

void GameUIController::SetTopCanvasActive(bool isActive, bool) { CanvasGate::Set(topCanvas, isActive); }

void GameUIController::RefreshHome() {
  const TaskController& tasks = *TaskController::Instance();
  noticeDecor->SetActive(IsPrefOn(Constants::Prefs::NoticeDecor));
  // CurrentTask is read only once the list is known to hold two tasks or more.
  noticeMission->SetActive(tasks.IsAllTasksDone ||
                           (tasks.CurrentTasks.size() >= 2 && tasks.CurrentTask().Type != TaskType::None));
  homeUI->Refresh();
}

void GameUIController::UpdatePlayerName() {
  for (const auto& text : txtPlayerNames) text->SetText(Text::Escape(SavedGame().PlayerName));
}

void GameUIController::UpdateDayProgress() {
  txtDay->SetText("Day " + std::to_string(SavedGame().DayIndex + 1));
  // Takes the old fill before the next statement overwrites it, so the new day's screen knows
  // where the bar stood.
  dayUp->currentProgress = dayProgress->fillAmount;
  // With 1 task done of a quota of 4 the bar stands at 0.25; a count past the quota is held at 1.
  dayProgress->fillAmount =
      Clamp01(static_cast<float>(SavedGame().LiveTaskIndex) / TaskController::Instance()->DayQuota());
}

void GameUIController::ToggleUI() {
  isUION = !isUION;
  SetAllActive(uiToToggles, isUION);
}

// The argument is ignored: the flag flips from its present value, and the mute and the saved
// preference follow the new one.
void GameUIController::ToggleSound(bool) {
  const bool isOn = GlobalController::IsSoundOn = !GlobalController::IsSoundOn;
  isOn ? SoundController::Instance()->Unmute() : SoundController::Instance()->Mute();
  Prefs::SetInt(Constants::Prefs::IsSoundOn, isOn);
}

void GameUIController::ShowTut(TutorialType type, std::vector<ObjectRef> nodes, float angle) {
  tutHand->ShowOnly({.Type = type, .Nodes = std::move(nodes)}, angle);
}

void GameUIController::ShowTut(TutorialType type, std::vector<Vec2> nodePositions, float angle) {
  tutHand->ShowOnly({.Type = type, .NodePositions = std::move(nodePositions)}, angle);
}

void GameUIController::HideTut() { tutHand->StopAndHide(); }

}  // namespace korva
