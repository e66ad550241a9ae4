// A rectangle centred on its object, across which its material's picture repeats `textureScale` times.
#pragma once

#include "engine/graphics/material.h"

namespace korva {

class MeshRenderer : public MaterialRenderer {
 public:
  Vec2 size{1};  // In local units.

  void Draw(Painter& painter) override;
  Rect LocalBounds() override { return Rect::Around({0, 0}, size); }
};

}  // namespace korva
