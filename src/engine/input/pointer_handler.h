// What a component implements to take the pointer. A press goes to the topmost raycast target or, where there is none,
// to a collider, and rises to the first object with an enabled handler. All handlers of that object get the whole
// gesture: down; begin drag and drags once it has moved a little; up; click if it ends over the object; end drag.
// A gesture that is cut short, by lost focus or because the object is deactivated, still ends, but without the click.
#pragma once

#include "engine/core/math.h"

namespace korva {

// In screen pixels, from the lower left corner.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
  Vec2 delta{0};  // Since the previous event.
};

class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // The wheel rises from what is under the pointer until a handler returns true.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }

 protected:
  ~PointerHandler() = default;
};

}  // namespace korva
