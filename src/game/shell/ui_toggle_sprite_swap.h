// An on/off switch that swaps between two pictures.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/tween/tween.h"
#include "game/shell/ui_base_interactive.h"

namespace korva {

class Image;

class UIToggleSpriteSwap : public UIBaseInteractive {
 public:
  Ref<Image> avatar;  // By default the image on the toggle's own object.
  SpriteRef spriteOn, spriteOff;
  Event<bool> OnValueChange;  // Raised only by clicks.

  void Start() override;
  void OnPointerClick(const PointerEvent& event) override;

  bool IsOn() const { return isOn; }
  void SetIsOn(bool value);
  void Toggle() { SetIsOn(!isOn); }

 private:
  void Sink();
  void Rise() { MoveTo(kWhite, pressedY, 1); }
  void MoveTo(Color color, float y, float scale);

  bool isOn = true;
  float pressedY = 0;  // Where the avatar rests.
  Tween tweenColorID;
};

}  // namespace korva
