// The base of what sizes its object or places its children by itself. It works at the end of each frame in which it
// can be seen, and when its size changes, a layout on its parent follows in the same frame.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class AutoLayout : public Component {
 public:
  // Lays out everything on and under `root` now, seen or not, for code that is about to read places or sizes.
  static void ForceRebuild(ObjectRef root);

  void Layout() override;
  // So that presses in the same frame find the new places.
  void OnScreenResize() override {
    if (IsActiveAndEnabled()) Layout();
  }

 protected:
  void Resize(Vec2 size, bool setsWidth, bool setsHeight);

 private:
  virtual void Arrange() = 0;
};

}  // namespace korva
