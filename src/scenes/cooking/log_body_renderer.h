// The side of a sushi log, in the world: its picture cropped to `size`, and bent round the ellipse of the far end so
// that the grain wraps a cylinder. Without that end in view it is straight, and closed with a line of ink.
#pragma once

#include "engine/graphics/sprite_renderer.h"

namespace korva {

class LogBodyRenderer : public SpriteRenderer {
 public:
  Ref<SpriteRenderer> farEnd;

  LogBodyRenderer() { drawMode = DrawMode::Tiled; }
  void Draw(Painter& painter) override;
};

}  // namespace korva
