/*
 * Moves a fill bar to an amount, at once or by a tween that starts from what it shows now. The
 * stars switch within the same call and do not wait for the tween.
 */
#include "game/shell/ui_progress.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace korva {

void UIProgress::SetProgress(float amount, int starPass, float duration, Action callback) {
  if (duration > 0) {
    Tween::Value(GetCurrentProgress(), amount, duration, {this, &UIProgress::ShowValue}).OnComplete(callback);
  } else {
    fill->fillAmount = amount;
    callback();
  }
  for (int i = 0; i < std::ssize(starsPass); ++i) starsPass[i]->SetActive(i < starPass);
}

float UIProgress::GetCurrentProgress() const { return fill->fillAmount; }

void UIProgress::ShowValue(float value) {
  if (fill) fill->fillAmount = value;
  // The cast drops the fraction: 0.999 reads 99%, and 1 reads 100%.
  if (txtPercent) txtPercent->SetText(std::to_string(static_cast<int>(value * 100)) + "%");
}

}  // namespace korva
