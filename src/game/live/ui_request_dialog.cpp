/*
 * Fills a fan's card with a name, a request and a reward, and brings it in either with a fade and
 * a spring or at once.
 */
#include "game/live/ui_request_dialog.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace korva {
namespace {

constexpr float kStartY = -100, kFadeTime = 0.2f, kSpringTime = 0.5f;

}  // namespace

void UIRequestDialog::ShowUp(const std::string& requesterName, const std::string& requestContent,
                             const std::string& reward, Action callback, float delay, bool isAnimated) {
  txtRequesterName->SetText(FanName(requesterName) + "'s Mission");
  txtRequestContent->SetText(requestContent);
  txtReward->SetText(reward);
  ShowRandomFan();
  if (isAnimated) {
    Tween::Alpha(canvas, 1, kFadeTime).Delay(delay);
    // The callback hangs on the spring, which at 0.5 s outlasts the 0.2 s fade, so the card is
    // fully visible by then.
    SpringIn(kStartY, kSpringTime).Delay(delay).OnComplete(callback);
  } else {
    canvas->alpha = 1;
  }
}

}  // namespace korva
