// The root of a tree of UI, which is drawn in hierarchy order and measured in pixels. It fits its object's size, scale
// and place to its camera's view. A canvas inside another keeps its place and only gives its subtree an order.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class Camera;

class Canvas : public Component {
 public:
  // Without one, the canvas lies around the world's origin at 100 screen pixels to a unit.
  Ref<Camera> camera;
  // Ranks with the sorting orders of the world's renderers. What is higher is drawn later and pressed first.
  int sortingOrder = 0;

  // Happens by itself when the canvas is enabled, at each layout and at once when the screen takes a new shape.
  void Fit();
  // Through its camera, or that of the canvas it is in.
  Vec2 ScreenToWorld(Vec2 screenPoint) const;

  void OnEnable() override { Fit(); }
  void Layout() override { Fit(); }
  void OnScreenResize() override {
    if (IsActiveAndEnabled()) Fit();
  }

 private:
  const Canvas* Outer() const;
};

}  // namespace korva
