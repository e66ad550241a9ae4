/*
 * Follows one press and passes its steps to the pressed object's handlers through Send, which does
 * nothing once `pressed_` is empty.
 */
#include "engine/input/gesture.h"

#include "engine/input/hit_test.h"

namespace korva {
namespace {

constexpr float kDragThreshold = 10;  // Screen pixels that a resting finger may wander.

}  // namespace

void Gesture::Press() { Send(&PointerHandler::OnPointerDown); }

void Gesture::MoveTo(Vec2 position) {
  CancelIfOrphaned();
  event_.delta = position - std::exchange(event_.position, position);
  // Measured from the press, not from the last move; once begun, a drag goes on even if the finger
  // returns.
  if (!isDragging_ && glm::distance(position, event_.pressPosition) >= kDragThreshold) {
    isDragging_ = true;
    Send(&PointerHandler::OnBeginDrag);
  }
  if (isDragging_) Send(&PointerHandler::OnDrag);
}

void Gesture::Release() { End(pressed_ && HitTest::HandlerAt(event_.position) == pressed_); }

void Gesture::CancelIfOrphaned() {
  if (pressed_ && !pressed_->IsActiveInHierarchy()) Cancel();
}

void Gesture::End(bool isClick) {
  event_.delta = Vec2(0);
  Send(&PointerHandler::OnPointerUp);
  // OnPointerUp may have deactivated the object, so this is asked again. `pressed_` is emptied
  // last, because Send needs it.
  if (isClick && pressed_->IsActiveInHierarchy()) Send(&PointerHandler::OnPointerClick);
  if (isDragging_) Send(&PointerHandler::OnEndDrag);
  pressed_ = {};
}

void Gesture::Send(void (PointerHandler::*handler)(const PointerEvent&)) {
  if (pressed_) ForEachHandler(*pressed_, [&](PointerHandler& each) { (each.*handler)(event_); });
}

}  // namespace korva
