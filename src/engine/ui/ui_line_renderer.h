// A line of one colour through points in its object's own pixels, with round joins and ends.
// A translucent one is denser where it overlaps itself, as it does inside a sharp bend.
#pragma once

#include "engine/ui/graphic.h"

namespace korva {

class UILineRenderer : public Graphic {
 public:
  std::vector<Vec2> points;
  float thickness = 8;

  void Draw(Painter& painter) override;
};

}  // namespace korva
