/*
 * Shows a toast, holds it for a fixed time and fades it out, with either a sideways slide or a
 * vertical stretch as isMovingIn tells. Show may come again while a toast is up: it drops the
 * pending Hide and the running tweens, then starts over from transparent.
 */
#include "game/shell/ui_notice.h"

#include "engine/graphics/particle_system.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace korva {
namespace {

constexpr float kTimeOnScreen = 1.5f;
constexpr float kFadeIn = 0.1f, kEnterTime = 0.2f, kFadeOut = 0.3f, kSlideOutTime = 0.1f;
constexpr float kOffScreenMargin = 100;

}  // namespace

void UINotice::Show(std::string_view notice, SpriteRef sprite) {
  // A toast that is on its way out must not take the new one with it.
  CancelInvoke(&UINotice::Hide);
  Tween::Cancel(canvas);
  // The slide or stretch is no tween of the canvas, so the line above does not reach it.
  motion.Cancel();

  canvas->alpha = 0;
  Tween::Alpha(canvas, 1, kFadeIn);
  if (isMovingIn) {
    Slide(OffScreenX(), 0, kEnterTime);
  } else {
    content->localScale.y = 0;
    motion = Tween::ScaleY(content, 1, kEnterTime);
  }
  txtNotice->SetText(notice);
  if (icon && sprite) icon->sprite = sprite;  // Otherwise the last icon stays.
  if (effect) effect->Play();
  // The time counts from the call, so it includes the 0.2 s entrance and leaves about 1.3 s at
  // rest.
  Invoke(&UINotice::Hide, kTimeOnScreen);
}

void UINotice::Hide() {
  Tween::Alpha(canvas, 0, kFadeOut);
  if (isMovingIn) return Slide(content->anchoredPosition.x, OffScreenX(), kSlideOutTime);
  motion = Tween::ScaleY(content, 0, kFadeOut);
}

// Content 400 wide is parked at x = 500.
float UINotice::OffScreenX() const { return content->Size().x + kOffScreenMargin; }

void UINotice::Slide(float from, float to, float duration) {
  content->anchoredPosition.x = from;
  motion = Tween::Value(from, to, duration, {this, [this](float x) { content->anchoredPosition.x = x; }});
}

}  // namespace korva
