/*
 * Swaps a picture between on and off, and sinks it while a finger is down. A click toggles first
 * and then raises OnValueChange, so listeners get the new value. Sink and Rise share MoveTo, whose
 * tint tween also tells Sink whether the avatar is at rest.
 */
#include "game/shell/ui_toggle_sprite_swap.h"

#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace korva {
namespace {

constexpr Color kPressedGrey{0.8f, 0.8f, 0.8f, 1};

}  // namespace

void UIToggleSpriteSwap::Start() {
  if (!avatar) avatar = object()->Find<Image>();
  // A SetIsOn that came before the avatar was known stored only the state; this draws it.
  SetIsOn(isOn);
  onFingerDown.Add(this, &UIToggleSpriteSwap::Sink);
  onFingerUp.Add(this, &UIToggleSpriteSwap::Rise);
}

void UIToggleSpriteSwap::SetIsOn(bool value) {
  isOn = value;
  if (avatar) avatar->sprite = isOn ? spriteOn : spriteOff;
}

void UIToggleSpriteSwap::OnPointerClick(const PointerEvent& event) {
  UIBaseInteractive::OnPointerClick(event);
  Toggle();
  OnValueChange(isOn);
}

void UIToggleSpriteSwap::Sink() {
  // Still on its way up it is not at rest, and quick taps would walk it down the screen.
  if (!tweenColorID.IsRunning()) pressedY = avatar->object()->LocalPosition().y;
  MoveTo(kPressedGrey, pressedY - kSinkDepth, kSinkScale);
}

void UIToggleSpriteSwap::MoveTo(Color color, float y, float scale) {
  // Without this a rise still running would pull against the new sink, and the other way round.
  Tween::Cancel(avatar);
  tweenColorID = Tween::Tint(avatar, color, kSinkTime).Unscaled();
  Tween::MoveLocalY(avatar, y, kSinkTime).Unscaled();
  Tween::Scale(avatar, scale, kSinkTime).Unscaled();
}

}  // namespace korva
