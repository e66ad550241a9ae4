// The game's button: it sinks, swaps its picture and clicks.
#pragma once

#include "engine/assets/assets.h"
#include "game/shell/ui_base_interactive.h"

namespace korva {

class Image;

class UIButton : public UIBaseInteractive {
 public:
  Event<Ref<UIButton>> onClick;  // Every click, without the filters of onPress.
  Ref<Image> avatar;             // By default the image on the button's own object.
  SpriteRef spritePressed;
  bool changeAvatarOnPress = true;
  bool soundOn = true;
  ClipRef sfxPress;

  void Start() override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Sink();
  void Rise();
  void NoteRest();

  SpriteRef spriteNormal;
  float pressedY = 0;  // Where the avatar rests.
  Vec3 startScale{1};
};

}  // namespace korva
