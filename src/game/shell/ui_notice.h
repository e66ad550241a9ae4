// A toast, which hides itself.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/tween/tween.h"

namespace korva {

class Image;
class ParticleSystem;
class Text;

class UINotice : public Component {
 public:
  Ref<Text> txtNotice;
  Ref<CanvasGroup> canvas;
  ObjectRef content;
  Ref<Image> icon;             // Optional.
  Ref<ParticleSystem> effect;  // Optional.
  bool isMovingIn = false;     // Slides in from the right instead of popping open.

  void Show(std::string_view notice, SpriteRef sprite);
  void Hide();

 private:
  float OffScreenX() const;
  void Slide(float from, float to, float duration);

  Tween motion;
};

}  // namespace korva
