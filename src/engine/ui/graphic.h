// The base of what is drawn into its object's rectangle on a canvas, and may catch presses there.
#pragma once

#include "engine/graphics/renderer.h"

namespace korva {

class Graphic : public Renderer {
 public:
  bool raycastTarget = false;
  // How far beyond the rectangle, on either side, a press still counts.
  Vec2 raycastPadding{0};
};

}  // namespace korva
