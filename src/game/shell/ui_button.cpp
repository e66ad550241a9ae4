/*
 * Sink and Rise hang on the base's finger events and animate the avatar between its rest and a
 * slightly lower, smaller pose. On a click the base runs first, so onPress comes before onClick.
 */
#include "game/shell/ui_button.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/shell/sound_controller.h"

namespace korva {

void UIButton::Start() {
  if (!avatar) avatar = object()->Find<Image>();
  spriteNormal = avatar->sprite;
  // With the same picture for both states, Sink and Rise need no check for a missing one.
  if (!spritePressed) spritePressed = spriteNormal;
  NoteRest();
  onFingerDown.Add(this, &UIButton::Sink);
  onFingerUp.Add(this, &UIButton::Rise);
}

void UIButton::NoteRest() {
  pressedY = avatar->object()->LocalPosition().y;
  startScale = avatar->object()->localScale;
}

void UIButton::Sink() {
  if (changeAvatarOnPress) avatar->sprite = spritePressed;
  Tween::Cancel(avatar, true);  // A rise that is under way snaps to rest.
  // Must follow the snap: read in mid-rise at 97 instead of 100, the rest would creep lower with
  // every quick tap.
  NoteRest();
  if (willScaleAvatarOnInteraction) {
    Tween::MoveLocalY(avatar, pressedY - kSinkDepth, kSinkTime).Unscaled();
    Tween::Scale(avatar, startScale * kSinkScale, kSinkTime).Unscaled();
  }
  const auto player = SoundController::Instance();
  if (soundOn && player) player->PlaySingle(sfxPress ? sfxPress : player->SfxButton);
}

void UIButton::Rise() {
  if (changeAvatarOnPress) avatar->sprite = spriteNormal;
  // A second finger-up for the same press snaps the avatar to rest, and the new tweens then move
  // it nowhere.
  Tween::Cancel(avatar, true);
  if (!willScaleAvatarOnInteraction) return;
  Tween::Scale(avatar, startScale, kSinkTime).Unscaled();
  Tween::MoveLocalY(avatar, pressedY, kSinkTime).Unscaled().OnComplete(this, [this] {
    Object& face = *avatar->object();
    // The present x is kept, since the button moves its avatar only in y.
    face.SetLocalPosition(Vec2(face.LocalPosition().x, pressedY));
    face.localScale = startScale;
  });
}

void UIButton::OnPointerClick(const PointerEvent& event) {
  UIBaseInteractive::OnPointerClick(event);
  onClick(this);
}

}  // namespace korva
