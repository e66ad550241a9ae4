// The base of everything that is drawn, in the world or on a canvas.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class Painter;

class Renderer : public Component {
 public:
  Color color = kWhite;
  // In the world, higher orders are drawn later. Under a canvas the hierarchy alone decides.
  int sortingOrder = 0;

  virtual void Draw(Painter& painter) = 0;
};

}  // namespace korva
