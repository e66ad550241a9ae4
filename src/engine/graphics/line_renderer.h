// A line through points. Its material's picture repeats `textureScale.x` times in each unit of its length.
#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/ribbon.h"

namespace korva {

class LineRenderer : public MaterialRenderer {
 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;  // Points and widths are in world units, or else in local ones.
  float startWidth = 0.1f, endWidth = 0.1f;
  Color startColor = kWhite, endColor = kWhite;
  bool tilesTexture = true;  // Otherwise the whole line counts as one unit.

  void SetWidth(float width) { startWidth = endWidth = width; }
  void Draw(Painter& painter) override;

 private:
  std::vector<RibbonPoint> ribbon_;
};

}  // namespace korva
