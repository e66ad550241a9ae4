// One press of the pointer, from down to up, told to the handlers of the object that was pressed.
#pragma once

#include "engine/input/pointer_handler.h"
#include "engine/scene/object.h"

namespace korva {

// Visits the enabled handlers, also of an inactive object. A handler may add components.
template <class Visitor>
void ForEachHandler(const Object& object, Visitor&& visit) {
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Component& component = *object.components()[i];
    auto* const handler = dynamic_cast<PointerHandler*>(&component);
    if (handler && component.IsEnabled()) Guarded(component, [&] { visit(*handler); });
  }
}

class Gesture {
 public:
  // `pressed` is null for a press on nothing.
  Gesture(ObjectRef pressed, Vec2 position) : pressed_(pressed), event_{position, position} {}

  void Press();
  void MoveTo(Vec2 position);
  void Release();
  void Cancel() { End(false); }
  // Ends the gesture if its object has been deactivated, so that it is at rest when it is next shown.
  void CancelIfOrphaned();

 private:
  void End(bool isClick);
  void Send(void (PointerHandler::*handler)(const PointerEvent&));

  ObjectRef pressed_;
  PointerEvent event_;
  bool isDragging_ = false;
};

}  // namespace korva
