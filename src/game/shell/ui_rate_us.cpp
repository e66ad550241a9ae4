/*
 * Opens the rating dialog unless a rating is on record, and sorts the chosen stars into a high or
 * a low outcome. Close records the rating first, then fades the dialog, and calls one of the two
 * outcome actions when the fade has ended.
 */
#include "game/shell/ui_rate_us.h"

#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/core/constants.h"
#include "game/core/global_controller.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/motion.h"

namespace korva {
namespace {

constexpr int kHighestLowRating = 3;
constexpr float kFadeTime = 0.2f, kCloseDelay = 0.2f, kPopScale = 0.6f;

}  // namespace

void UIRateUs::Show() {
  if (GlobalController::IsRated) return;
  GrowFrom(content, kPopScale, kFadeTime);
  CanvasGate::FadeIn(canvas, kFadeTime);
}

void UIRateUs::OnStarChosen(int rate) {
  // 3 stars still count as low, 4 as high.
  const bool positive = rate > kHighestLowRating;
  if (!positive) txtSay->SetText("Thank you for your rating!");
  Close(positive);
  if (positive) GlobalController::Instance()->RateGame();
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < rate);
}

void UIRateUs::Close(bool positive) {
  // Set in memory and in the prefs before the fade, so Show turns back from here on, however the
  // dialog was closed.
  GlobalController::IsRated = true;
  Prefs::SetInt(Constants::Prefs::RateUs, 1);
  CanvasGate::FadeOut(canvas, kFadeTime, kCloseDelay).OnComplete(this, [this, positive] {
    object()->SetActive(false);
    positive ? OnRatePositive() : OnClose();
  });
}

}  // namespace korva
