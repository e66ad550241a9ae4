// An authoring tool that swaps one sprite for another in every image of the open scene. Its switches act as buttons.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace korva {

class Image;

class SpriteAssetReplacer : public Component {
 public:
  bool recheckImagesThatUseCurrentSprite = false, replaceSprite = false;
  SpriteRef currentSprite, newSprite;
  bool willSetNativeSize = false;
  std::vector<Ref<Image>> images;

  void OnValidate() override;
};

}  // namespace korva
