/*
 * Links the game to its controls: the game reports progress and filled layers, and Done sends the
 * player's consent back through FinishStep. Hints are timed calls, chosen by the current layer and
 * cancelled once the player acts. The list's resting height, read at SetUp, is the base for its
 * slides in and out.
 */
#include "game/cooking/ui_sushi_roll.h"

#include "engine/graphics/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_view.h"
#include "game/cooking/sushi_roll_game.h"
#include "game/core/data_controller.h"
#include "game/core/task_controller.h"
#include "game/live/ui_request_dialog.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/haptic_controller.h"
#include "game/shell/motion.h"
#include "game/shell/ui_progress.h"

namespace korva {
namespace {

constexpr float kProgressTime = 0.3f;
constexpr float kPopScale = 1.2f, kPopTime = 0.2f, kDoneHintDelay = 2;
constexpr float kPanelDelay = 0.1f, kPanelFade = 0.2f, kAuraFade = 0.1f;
constexpr float kPointLeft = 90;

}  // namespace

void UISushiRoll::SetUp(Ref<SushiRollGame> newGame) {
  game = newGame;
  SetButtonDoneActive(false);
  // Must be read while the list is at rest, for the slides are measured from these two heights.
  scrollStartY = scrollRect->object()->LocalPosition().y;
  scrollStartAnchoredY = scrollRect->object()->anchoredPosition.y;
  SetAllActive(progressDoneIcons, false);
  progressFillBar->SetProgress(0, 0, 0);
  SetRequestDialogActive(false);
  Hub().SetTopCanvasActive(true, false);
  sushiTask = TaskController::Instance()->FirstOpenTask(TaskType::LiveSushiMaking);
}

void UISushiRoll::OnScreenResize() {
  if (!game) return;  // It is read at SetUp.
  const Object& list = *scrollRect->object();
  // Local minus anchored height is the offset of the anchors, which holds even in mid-slide. With
  // a resting anchored height of -50, a list that is 100 down at local 150 and anchored -150 gives
  // 300 - 50 = 250.
  scrollStartY = scrollStartAnchoredY + list.LocalPosition().y - list.anchoredPosition.y;
}

void UISushiRoll::SetRequestDialogActive(bool isActive) {
  requestDialog->object()->SetActive(isActive);
  if (!isActive) return;
  const LivestreamTask& request = TaskController::Instance()->CurrentLiveStreamTask();
  requestDialog->ShowUp(request.OrdererName, request.OrderText, std::to_string(request.RewardCoin), {}, 0, false);
}

void UISushiRoll::UpdateProgress(int progressIndex, int stepProgressCount, bool) {
  // The cast keeps the fraction: 2 of 4 gives 0.5, where whole numbers would give 0. The count
  // must not be zero.
  progressFillBar->SetProgress(static_cast<float>(progressIndex) / stepProgressCount, 0, kProgressTime);
}

void UISushiRoll::SetButtonDoneActive(bool isActive) {
  // The game may ask for Done again while it is shown, as when a filled slot is laid anew. Then it
  // neither pulses again nor sets a second hint.
  const bool wasShown = btnDone->object()->IsActiveSelf();
  btnDone->object()->SetActive(isActive);
  if (!isActive) {
    Tween::Cancel(btnDone, true);
    // Comes after the cancel, so that the button ends up closed to taps whatever the pulse had
    // set.
    btnDone->raycastTarget = false;
  } else if (!wasShown) {
    // Taps count once the pulse has ended, not while the button is still popping up.
    Pulse(btnDone, kPopScale, kPopTime, kPopTime).OnComplete(this, [this] { btnDone->raycastTarget = true; });
    if (SavedGame().DayIndex == 0) Invoke(&UISushiRoll::ShowFirstTutDone, kDoneHintDelay);
  }
}

void UISushiRoll::OnButtonDone() {
  CancelInvoke(&UISushiRoll::ShowFirstTutDone);
  // Has to come before FinishStep, which may bring the next layer's list: that changes
  // currentLayer, and HintOfLayer would then name another hint.
  CancelInvoke(HintOfLayer());
  Hub().HideTut();
  game->FinishStep();
  SetButtonDoneActive(false);
}

// Gives the function itself, so that the same one can be scheduled with the list and cancelled by
// Done.
UISushiRoll::Hint UISushiRoll::HintOfLayer() const {
  switch (static_cast<SushiLayer>(currentLayer)) {
    case SushiLayer::Fillings: return &UISushiRoll::ShowSecondTutIngredient;
    case SushiLayer::Topping: return &UISushiRoll::ShowLastTutIngredient;
    default: return &UISushiRoll::ShowFirstTutIngredient;
  }
}

void UISushiRoll::CancelEarlyHints() {
  CancelInvoke(&UISushiRoll::ShowFirstTutIngredient);
  CancelInvoke(&UISushiRoll::ShowSecondTutIngredient);
}

void UISushiRoll::OnListItemDrag() {
  Hub().HideTut();
  CancelEarlyHints();
}

// The index is where the search starts: if row 2 is hidden, it points at row 3. An active row must
// exist from there on.
void UISushiRoll::PointAtRow(int index) {
  // The hidden rows of other days' requests count, but cannot be pointed at.
  while (!ingredientGrid->Child(index)->IsActiveSelf()) ++index;
  Hub().ShowTut(TutorialType::Tap, std::vector{ingredientGrid->Child(index)}, kPointLeft);
}

void UISushiRoll::ShowFirstTutDone() { Hub().ShowTut(TutorialType::Tap, std::vector<ObjectRef>{btnDone}, 0); }

void UISushiRoll::ShowSushiPlate(TextureRef snapshotTex) {
  snapshot->texture = std::move(snapshotTex);
  snapshot->SetNativeSize();
  // Made transparent beforehand, so that the aura can fade in as part of the celebration.
  aura->color = kWhite.WithAlpha(0);
  const auto celebrate = [this] {
    eComplete->Play();
    Tween::Alpha(aura, 1, kAuraFade);
    HapticController::TriggerHaptic(HapticType::Success);
  };
  CanvasGate::FadeIn(canvasSushiComplete, kPanelFade, {this, celebrate}, kPanelDelay);
  Ads().ShowMREC();
}

void UISushiRoll::StartLiveMukbang() {
  game->StartLiveMukbang();
  Ads().HideMREC();
}

}  // namespace korva
