/*
 * Runs the home screen, from the unlocking of its buttons to the start of the live stream. Show
 * builds the screen from the saved day and the state of the tasks, and Refresh brings in the menu
 * later if the first reward had to be claimed before. The mart dialog takes a path of its own:
 * CheckUnlockedMinimart schedules it, ShowUnlockedMinimartPopup waits for a clear screen, and its
 * onHidden handler decides what follows. Steps that happen once are remembered under keys in
 * Prefs.
 */
#include "game/shell/ui_home.h"

#include "engine/animator/animator.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/asset_controller.h"
#include "game/core/constants.h"
#include "game/core/data_controller.h"
#include "game/core/stage_controller.h"
#include "game/core/task_controller.h"
#include "game/core/utility.h"
#include "game/live/character_graphic_controller.h"
#include "game/live/pet_controller.h"
#include "game/live/ui_live_stream.h"
#include "game/live/ui_request_dialog.h"
#include "game/services/analytics_controller.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/confirm_popup.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/haptic_controller.h"
#include "game/shell/motion.h"
#include "game/shell/sound_controller.h"

namespace korva {
namespace {

namespace Key = Constants::Prefs;

// kMartDialogRetry is the pause between two looks at whether the home screen is clear for the mart
// dialog.
constexpr float kBubbleDelay = 1, kHintDelay = 1, kMartDialogDelay = 1, kMartDialogRetry = 0.25f;
constexpr float kLockedAlpha = 0.5f;
constexpr float kMenuFadeTime = 0.3f, kMenuPopTime = 0.5f, kMenuStagger = 0.1f, kUnlockPopTime = 0.3f;

}  // namespace

// IsLocked uses a StageScreen value as the index and at() throws beyond the end, so the list needs
// an entry for each screen.
void UIHome::OnValidate() { dayUnlockMenuButtons.resize(Utility::GetEnumLength<StageScreen>()); }

void UIHome::Show() {
  CanvasGate::Set(canvas, true);
  SetAllActive(uiToTurnOffOnFanPage, true);
  Hub().SetTopCanvasActive(true);
  liveStream->playerChatField->SetActive(false);

  PetController::Instance()->ResetStates();
  Character().ResetStates();
  Character().ShowTaskDialog(kBubbleDelay);
  Character().object()->SetParent(characterPlace, false);
  Character().object()->SetLocalPosition(Vec3(0));
  Character().SetActive(true);

  // Only the look is dimmed here; the refusal itself is up to Enter, which also names the day.
  btnMinimart->alpha = IsLocked(StageScreen::MiniMart) ? kLockedAlpha : 1;
  btnDelivery->alpha = IsLocked(StageScreen::Delivery) ? kLockedAlpha : 1;
  SetStartButtonReady(false);
  btnStartImage->object()->SetActive(false);
  RefreshDecors();

  const int day = SavedGame().DayIndex;
  // Day 0 turns on the live button and schedules the hint, without the menu. Day 1 with the first
  // reward unclaimed turns on neither button nor menu, which leaves both to Refresh. In all other
  // cases both come on at once.
  const bool mustClaimFirst = day == 1 && TaskController::Instance()->IsFirstRewardWaiting();
  if (day == 0) Invoke(&UIHome::ShowFirstTut, kHintDelay);
  if (day > 0 && !mustClaimFirst) CanvasGate::Set(menu, true);
  CanvasGate::Set(btnLive, !mustClaimFirst);

  // Has to come before the loop, which reads this key to choose the scale of the buttons.
  if (TaskController::Instance()->CurrentTasks.size() >= 2) Prefs::SetInt(Key::FirstMissionComplete, 1);
  for (const ObjectRef& button : buttonsUnlockedAfterMinimart)
    button->SetScale(IsPrefOn(Key::FirstMissionComplete) ? 1 : 0);
}

void UIHome::Hide() {
  CanvasGate::Set(canvas, false);
  Hub().SetTopCanvasActive(false);
}

void UIHome::Refresh() {
  // A menu alpha other than 0 means that the menu is shown or fading in, so a further call does
  // not start the animation over.
  if (SavedGame().DayIndex == 0 || TaskController::Instance()->IsFirstRewardWaiting() || menu->alpha != 0) return;
  Tween::Alpha(menu, 1, kMenuFadeTime);
  for (int i = 0; i < menu->object()->ChildCount(); ++i) {
    // The children pop up one after another: the third, at index 2, starts after 0.2 seconds.
    GrowFrom(menu->object()->Child(i), 0, kMenuPopTime, Ease::easeOutBack).Delay(kMenuStagger * i);
  }
  // The tween changes only the alpha, so the menu has to be opened to taps separately, and takes
  // them while it is still fading in.
  menu->blocksRaycasts = true;
  CanvasGate::FadeIn(btnLive, kMenuFadeTime);  // It was hidden until the first mission was claimed.
}

void UIHome::RefreshDecors() {
  const AssetController& assets = *AssetController::Instance();
  decorWall->sprite = assets.GetCurrentDecorItemSprite(static_cast<int>(ItemType::DecorWall));
  decorTable->sprite = assets.GetCurrentDecorItemSprite(static_cast<int>(ItemType::DecorTable));
  decorFood->sprite = assets.GetCurrentDecorItemSprite(static_cast<int>(ItemType::DecorFood));
}

void UIHome::ShowFirstTut() { Hub().ShowTut(TutorialType::Tap, std::vector<ObjectRef>{btnLive}, 0); }

bool UIHome::IsLocked(StageScreen screen) const {
  // DayIndex counts from 0 and the unlock days from 1. A screen for day 3 is locked at index 1,
  // since 2 < 3, and open at index 2. An entry of 0 or 1 never locks.
  return SavedGame().DayIndex + 1 < dayUnlockMenuButtons.at(static_cast<int>(screen));
}

// Returns whether the caller may open the screen. The event is logged only for an entry that is
// let through, so taps on a locked button are not counted.
bool UIHome::Enter(StageScreen screen, const std::string& event) {
  if (IsLocked(screen)) {
    Hub().ShowNotice("Unlock at Day " + std::to_string(dayUnlockMenuButtons[static_cast<int>(screen)]));
    return false;
  }
  LogEvent(event, "location", "home");
  return true;
}

void UIHome::OnButtonMinimart() {
  if (Enter(StageScreen::MiniMart, "mart_enter")) Hub().ShowMiniMartUI();
}

void UIHome::OnButtonDelivery() {
  if (Enter(StageScreen::Delivery, "delivery_enter")) Hub().ShowDeliveryUI();
}

void UIHome::OnButtonDailyMission() {
  if (Enter(StageScreen::DailyMission, "daily_mission_enter")) Hub().ShowDailyMission();
}

void UIHome::OnButtonMinigame() {
  if (Enter(StageScreen::MiniGame, "sushi_go_enter")) Hub().ShowMiniGameUI();
}

void UIHome::OnButtonDecor() {
  // Decor has no unlock day to check, so it logs its event itself and does not go through Enter.
  LogEvent("decor_enter", "location", "home");
  Hub().ShowDecorUI();
}

void UIHome::ShowSushiLivestream() {
  btnStartImage->object()->SetActive(true);
  // From here on CheckUnlockedMinimart finds nothing due, as it asks for the Home stage.
  GlobalController::CurrentStage = StageScreen::SushiRollGame;
  SetAllActive(uiToTurnOffOnFanPage, false);
  liveStream->OnNewChatPop = {this, &UIHome::OnChatPop};
  liveStream->playerChatField->SetActive(false);
  liveStream->ShowChats(false);
  Character().HideTaskDialog();
  HideUnlockedMinimartPopup();
  Hub().HideTut();
  // A hint still waiting out its delay would otherwise come up over the stream.
  CancelInvoke(&UIHome::ShowFirstTut);
}

void UIHome::OnChatPop(int totalChats) {
  // An exact match, so the request comes in once as the count climbs, and not again with each
  // later chat.
  if (totalChats != numChatsToShowRequest) return;
  const LivestreamTask& request = TaskController::Instance()->CurrentLiveStreamTask();
  HapticController::TriggerHaptic(HapticType::Success);
  PlaySound(sfxMessage);
  // The start button has been visible since the stream opened, but takes taps only after this
  // callback has made it ready.
  requestDialog->ShowUp(request.OrdererName, request.OrderText, std::to_string(request.RewardCoin),
                        {this, [this] { SetStartButtonReady(true); }}, 0, true);
}

void UIHome::SetStartButtonReady(bool isReady) {
  // The flag serves as the index: entry 0 is the waiting look and entry 1 the ready one, so both
  // lists need two entries.
  txtBtnStartText->style = btnStartFonts[isReady];
  btnStartImage->sprite = btnStartSprites[isReady];
  btnStartImage->raycastTarget = isReady;
  btnStartAnim->SetEnabled(isReady);
}

void UIHome::StartSushiGame() {
  StageController::Instance()->StartSushiGame();
  liveStream->StopAndHideChats();
}

// True means that the dialog is due and has been scheduled, not that it is on the screen yet.
// Until MinimartUnlocked is set, each further check restarts the delay.
bool UIHome::CheckUnlockedMinimart() {
  const bool isDue = IsPrefOn(Key::FirstMissionComplete) && Prefs::GetInt(Key::MinimartUnlocked) == 0 &&
                     GlobalController::CurrentStage == StageScreen::Home && SavedGame().DayIndex >= 1;
  if (!isDue) return false;
  unlockedMinimartPopup->SetUp("Food Mart Unlocked!", "Check Out!", minimartSprite,
                               {&Hub(), &GameUIController::ShowMiniMartUI});
  // Set anew on each check, because HideUnlockedMinimartPopup puts another handler in its place.
  unlockedMinimartPopup->onHidden = {&Hub(), &GameUIController::ShowHomeUnlockedButtons};
  CancelInvoke(&UIHome::ShowUnlockedMinimartPopup);  // It may be waiting from an earlier check.
  Invoke(&UIHome::ShowUnlockedMinimartPopup, kMartDialogDelay);
  return true;
}

// Marked as done only once it has been seen, since the offers come in with its closing.
void UIHome::ShowUnlockedMinimartPopup() {
  if (Prefs::GetInt(Key::MinimartUnlocked) != 0) return;  // The mart has been opened meanwhile.
  // The player may have gone on in the meantime, and the mart would open under or over that other screen.
  if (!btnLive->object()->IsActiveInHierarchy() || !Hub().IsHomeClear())
    return Invoke(&UIHome::ShowUnlockedMinimartPopup, kMartDialogRetry);
  unlockedMinimartPopup->Show();
  Prefs::SetInt(Key::MinimartUnlocked, 1);
}

void UIHome::HideUnlockedMinimartPopup() {
  // Replaced before hiding, so that a close forced by the stream leads to the daily bonus and not
  // to the unlocked buttons.
  unlockedMinimartPopup->onHidden = {this, &UIHome::OnMartUnlocked};
  unlockedMinimartPopup->Hide();
}

void UIHome::OnMartUnlocked() { Hub().ShowDailyBonus(); }

void UIHome::ShowUnlockedButtons() {
  // They come with the first mission's reward, and not with the login gift that the second day opens with.
  if (SavedGame().DayIndex == 0 || !IsPrefOn(Key::FirstMissionComplete) || IsPrefOn(Key::HomeButtonsUnlocked)) return;
  // Written before the buttons appear, so that a later call returns early and their entrance is
  // not played twice.
  Prefs::SetInt(Key::HomeButtonsUnlocked, 1);
  for (const ObjectRef& button : buttonsUnlockedAfterMinimart) {
    // Show sets only the scale of these buttons, so one that is inactive has to be switched on
    // here before it grows from 0.
    button->SetActive(true);
    GrowFrom(button, 0, kUnlockPopTime, Ease::easeOutBack);
  }
}

}  // namespace korva
