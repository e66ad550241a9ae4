// Shows sprites in turn in an image, round and round. Each time it is enabled it begins with the first.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace korva {

class Image;

class ChangeSprite : public Component {
 public:
  Ref<Image> avatar;
  std::vector<SpriteRef> sprites;
  float duration = 0;  // Of each sprite.

  void OnEnable() override { StartCoroutine(CoCycle()); }
  void OnDisable() override { StopAllCoroutines(); }

 private:
  Routine CoCycle();
};

}  // namespace korva
