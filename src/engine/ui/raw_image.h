// A sprite or a whole texture stretched over its object's rectangle, through a window that can scroll and repeat.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"

namespace korva {

class RawImage : public Graphic {
 public:
  SpriteRef sprite;
  TextureRef texture;  // Shown instead of the sprite when set.
  // The part shown, in fractions of the picture from its lower left corner. Beyond 0 and 1 the picture repeats.
  Rect uvRect{{0, 0}, {1, 1}};

  // Gives the object the size of the part shown. Does nothing without a picture.
  void SetNativeSize();

  void Draw(Painter& painter) override;
};

}  // namespace korva
