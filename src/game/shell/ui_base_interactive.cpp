/*
 * OnPointerDown clears the drag flags, OnDrag sets them by the distance from the press point, and
 * OnPointerClick reads the result to decide on onPress.
 */
#include "game/shell/ui_base_interactive.h"

#include "engine/ui/scroll_view.h"

namespace korva {

void UIBaseInteractive::OnPointerDown(const PointerEvent&) {
  isDragged = currentDragFinished = false;
  onFingerDown();
}

void UIBaseInteractive::OnPointerUp(const PointerEvent&) { onFingerUp(); }

void UIBaseInteractive::OnPointerClick(const PointerEvent&) {
  if (!isTapped && !isDragged) onPress();
  if (IsOneTimeInteractable) isTapped = true;
}

void UIBaseInteractive::OnBeginDrag(const PointerEvent& event) {
  if (draggableRoot) draggableRoot->OnBeginDrag(event);
  rootOnBeginDrag(event);
}

void UIBaseInteractive::OnDrag(const PointerEvent& event) {
  const float dragX = std::abs(event.position.x - event.pressPosition.x);
  const float dragY = std::abs(event.position.y - event.pressPosition.y);
  // Worked out anew on each event, so a finger that strays 120 pixels and comes back to 30 is a
  // tap again.
  isDragged = dragX >= maxPressThresholdX || dragY >= maxPressThresholdY;
  // Raised here once per press, and again by OnPointerUp when the finger lifts, so listeners must
  // bear a second call.
  if ((dragX > maxDragThresholdX || dragY > maxDragThresholdY) && !std::exchange(currentDragFinished, true))
    onFingerUp();
  if (draggableRoot) draggableRoot->OnDrag(event);
}

void UIBaseInteractive::OnEndDrag(const PointerEvent& event) {
  if (draggableRoot) draggableRoot->OnEndDrag(event);
  rootOnEndDrag(event);
}

}  // namespace korva
