// A sprite drawn into its object's rectangle. Without a sprite it draws nothing, but can still catch presses.
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/ui/graphic.h"

namespace korva {

class Image : public Graphic {
 public:
  enum class Type {
    Simple,
    Sliced,  // Keeps the sprite's borders at their size, or shrinks them in proportion where they do not fit.
    Tiled,   // Repeats the sprite from the lower left corner.
    Filled,  // Shows `fillAmount` of it.
  };
  enum class FillMethod {
    Horizontal,        // From the left.
    Vertical,          // From the bottom.
    Radial,            // Clockwise from the top.
    SlicedHorizontal,  // A sliced bar that grows from the left and keeps both its ends.
  };

  SpriteRef sprite;
  Type type = Type::Simple;
  bool preserveAspect = false;  // Of a simple image: the largest that fits, centred.
  float patternScale = 1;       // The size of borders and tiles, relative to the sprite's own.
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  bool isFillReversed = false;  // From the right, from the top, or counter-clockwise.

  // Gives the object the sprite's size. Does nothing without a sprite.
  void SetNativeSize();

  void Draw(Painter& painter) override;
};

}  // namespace korva
