// What the fan's request and the fan's offer have in common: a card that springs in, with a fan's face and words.
#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace korva {

class Image;
class Text;

class FanCard : public Component {
 public:
  Ref<CanvasGroup> canvas;
  ObjectRef content;  // The part that moves.
  Ref<Text> txtRequestContent;
  Ref<Image> requestIcon;
  std::vector<SpriteRef> fanAvatarSprites;

 protected:
  // As rich text, in the fans' colour.
  static std::string FanName(std::string_view name);
  void ShowRandomFan();
  Tween SpringIn(float fromY, float duration);
};

}  // namespace korva
