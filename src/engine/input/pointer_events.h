// The pointer's events for scene wiring, where a component of its own would be too much.
#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace korva {

class PointerEvents : public Component, public PointerHandler {
 public:
  Event<const PointerEvent&> onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag;

  void OnPointerDown(const PointerEvent& event) override { onDown(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp(event); }
  void OnPointerClick(const PointerEvent& event) override { onClick(event); }
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
};

}  // namespace korva
