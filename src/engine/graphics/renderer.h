// The base of everything that is drawn, in the world or on a canvas.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class Painter;

// Where a renderer shows, given the sprite masks that its camera sees.
enum class MaskInteraction : std::uint8_t { None, VisibleInsideMask, VisibleOutsideMask };

class Renderer : public Component {
 public:
  Color color = kWhite;
  // In the world, higher orders are drawn later. Under a canvas the hierarchy alone decides.
  int sortingOrder = 0;
  MaskInteraction maskInteraction = MaskInteraction::None;
  // A promise that it, with what is drawn after it, covers the screen. Unless it is faded, nothing behind it is drawn.
  bool isBackdrop = false;
  // Of a backdrop that is lifted to show what it hid: while it hides the screen, the pages of what lies behind it are
  // loaded, and the game waits for them (Graphics::TakeHoldBack), so that the screen shows whole once it is lifted.
  bool isCurtain = false;

  // Must not create, destroy or rearrange objects.
  virtual void Draw(Painter& painter) = 0;
  // What it covers, in local units: its object's rectangle, unless it has a size of its own.
  virtual Rect LocalBounds();
  bool IsMask() const { return isMask_; }

 protected:
  // Local units to a pixel: 1 under a canvas, 1/100 in the world. While drawing, the painter knows it already.
  float UnitsPerPixel() const;

  bool isMask_ = false;
};

}  // namespace korva
