// A window onto a larger child, moved by drags and the wheel, with inertia and elastic ends. Its own object is the
// viewport: on waking it gives that a RectMask and makes it catch presses.
#pragma once

#include <optional>

#include "engine/input/pointer_handler.h"
#include "engine/scene/component.h"

namespace korva {

class ScrollView : public Component, public PointerHandler {
 public:
  // A child. While it is smaller than the viewport, its pivot says where in it it rests.
  ObjectRef content;
  bool horizontal = false, vertical = true;
  Event<const PointerEvent&> onDrag;

  // 0 shows the content's left or bottom end, 1 its right or top end. Setting one lays the content out and stops it.
  Vec2 NormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }
  void StopMovement() { velocity_ = Vec2(0); }

  // A control inside the view, which takes its own drags, may pass them on to these.
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void OnPointerDown(const PointerEvent&) override { StopMovement(); }
  bool OnWheel(Vec2 notches) override;
  void Awake() override;
  void OnDisable() override;
  void Animate() override;
  // The content keeps its share of the way along, as a view opened at that shape and scrolled so far would show it.
  void OnScreenResize() override;

 private:
  void SetNormalizedPosition(int axis, float position);
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  // The anchored positions between which the content leaves no gap.
  Rect Travel() const;
  Vec2 ToLocal(Vec2 screenPoint) const;
  void TrackSpeed();
  // Moves one axis on by a frame without a finger on it.
  static void Coast(float& position, float& speed, float lowest, float highest);

  bool isDragging_ = false;
  Vec2 grip_{0};  // From the pointer to the content, were the ends not elastic.
  Vec2 velocity_{0}, lastPosition_{0};
  std::optional<Vec2> shownAt_;  // The normalized position, as of the last frame in which the view was seen.
};

}  // namespace korva
