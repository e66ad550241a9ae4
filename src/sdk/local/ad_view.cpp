/*
 * Runs one view's life: Update moves a video on in unscaled time until it pays, and Accept and
 * Close share the one path that takes the view away.
 */
#include "sdk/local/ad_view.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace korva {

void AdView::Accept() {
  if (!isClosed_) onAccept();
  Close();
}

void AdView::Close() {
  if (std::exchange(isClosed_, true)) return;
  object()->SetActive(false);
  Destroy(object());
  onClose();
}

void AdView::PlayVideo(float seconds) {
  length_ = seconds;
  ShowPlayed();
}

void AdView::Update() {
  if (played_ >= length_) return;
  played_ += Time::UnscaledDelta();
  // The snap makes the equality tests exact, and the early return then keeps onPaid to one call
  // for a video.
  if (played_ + Time::kTolerance >= length_) played_ = length_;
  ShowPlayed();
  if (played_ == length_) onPaid();
}

void AdView::ShowPlayed() {
  txtCountdown->SetText(std::to_string(static_cast<int>(std::ceil(length_ - played_))));
  progress->fillAmount = played_ / length_;
  whilePlaying->SetActive(played_ < length_);
  oncePaid->SetActive(played_ == length_);
  onPlayed(played_ / length_);
}

}  // namespace korva
