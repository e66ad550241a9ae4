/*
 * Scrolls by setting the content's anchoredPosition within bounds that Travel works out anew for
 * each use. During a drag OnDrag places the content and Animate samples its speed; after release
 * Animate hands each scrolling axis to Coast, which applies friction inside the bounds and a
 * spring beyond them. A press, the wheel or a set position zeroes the velocity, so that old
 * inertia does not carry on.
 */
#include "engine/ui/scroll_view.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/auto_layout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/visibility.h"

namespace korva {
namespace {

// Rates are per second, as exponents, so that the motion is the same at any frame rate.
constexpr float kFriction = 2.5f;
constexpr float kSpringRate = 16;
constexpr float kSpeedSmoothing = 25;
constexpr float kFastest = 6000, kSlowest = 8;  // Pixels a second.
constexpr float kAtRest = 0.25f;                // Pixels from an end.
constexpr float kGive = 0.55f;                  // How much of a pull beyond the end the content follows at first.
constexpr float kWheelStep = 160;

// How far a pull beyond the end moves the content: ever less, and never a whole view.
float Stretched(float pull, float view) { return pull * kGive * view / (std::abs(pull) * kGive + view); }
// The inverse of Stretched: in a view of 100, a pull of 100 shows as 35.5, and 35.5 gives back
// 100. The floor of 1 keeps the divisor positive when the stretch reaches the whole view.
float PullFor(float stretch, float view) { return stretch * view / (kGive * std::max(view - std::abs(stretch), 1.f)); }

}  // namespace

void ScrollView::Awake() {
  if (!object()->Find<RectMask>()) object()->Add<RectMask>();
  if (!object()->Find<Graphic>()) object()->Add<Image>();
  object()->Find<Graphic>()->raycastTarget = true;
}

void ScrollView::OnDisable() {
  isDragging_ = false;
  StopMovement();
}

Rect ScrollView::Travel() const {
  const Rect view = object()->LocalRect();
  const Vec2 size = content->LocalRect(view).Size() * Vec2(content->localScale);
  // Content smaller than the view counts as filling it, which shrinks the travel to a single
  // point. For a view from 0 to 100, content 300 high and pivot and anchor at the top, highest is
  // 0 + 300 - 100 = 200 and lowest is 0.
  const Vec2 covered = glm::max(size, view.Size());
  const Vec2 anchor = content->LocalPosition(view) - content->anchoredPosition;
  const Vec2 highest = view.min + covered * content->pivot - anchor;
  return {highest - (covered - view.Size()), highest};
}

Vec2 ScrollView::ToLocal(Vec2 screenPoint) const {
  const Affine matrix = object()->WorldMatrix();
  const Canvas* const canvas = object()->FindInParents<Canvas>();
  // A flat matrix has no inverse.
  return matrix.IsFlat() || !canvas ? screenPoint : matrix.Inverse() * canvas->ScreenToWorld(screenPoint);
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect travel = Travel();
  // The floor avoids dividing by zero when there is nothing to scroll.
  return (travel.max - Vec2(content->anchoredPosition)) / glm::max(travel.Size(), kAtRest);
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
  // Travel depends on the content's size, so pending layout has to be done first.
  AutoLayout::ForceRebuild(content);
  const Rect travel = Travel();
  content->anchoredPosition[axis] = Lerp(travel.max[axis], travel.min[axis], position);
  StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!IsActiveAndEnabled()) return;
  isDragging_ = true;
  StopMovement();
  lastPosition_ = content->anchoredPosition;
  const Rect travel = Travel();
  const Vec2 view = object()->Size(), within = glm::clamp(lastPosition_, travel.min, travel.max);
  const Vec2 stretch = lastPosition_ - within;
  const Vec2 pull{PullFor(stretch.x, view.x), PullFor(stretch.y, view.y)};
  // Starts from where the pointer was before this movement, so that the first OnDrag includes it.
  // Using the pull behind the present stretch keeps content caught beyond an end from jumping.
  grip_ = within + pull - ToLocal(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!isDragging_) return;
  const Rect travel = Travel();
  const Vec2 view = glm::max(object()->Size(), 1.f), wanted = ToLocal(event.position) + grip_;
  const Vec2 within = glm::clamp(wanted, travel.min, travel.max);
  for (int axis : {0, 1}) {
    if (Scrolls(axis)) content->anchoredPosition[axis] = within[axis] + Stretched((wanted - within)[axis], view[axis]);
  }
  onDrag(event);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  // Samples the last movement if Animate has not yet done so. Without new movement, another sample
  // would only drag the velocity towards zero.
  if (std::exchange(isDragging_, false) && Vec2(content->anchoredPosition) != lastPosition_) TrackSpeed();
}

bool ScrollView::OnWheel(Vec2 notches) {
  // With one axis to scroll, either wheel turns it, and down is onwards.
  if (horizontal != vertical) notches = horizontal ? Vec2(notches.x - notches.y, 0) : Vec2(0, notches.y - notches.x);
  const Rect travel = Travel();
  const Vec2 wanted = glm::clamp(Vec2(content->anchoredPosition) - notches * kWheelStep, travel.min, travel.max);
  for (int axis : {0, 1}) {
    if (Scrolls(axis)) content->anchoredPosition[axis] = wanted[axis];
  }
  StopMovement();
  return true;
}

void ScrollView::TrackSpeed() {
  const float seconds = Time::UnscaledDelta();
  // The last position is left alone here, so the movement counts in the next sample.
  if (seconds <= 0) return;
  const Vec2 position = content->anchoredPosition;
  const Vec2 speed = glm::clamp((position - std::exchange(lastPosition_, position)) / seconds, -kFastest, kFastest);
  // At 60 frames a second the old velocity keeps a weight of exp(-25 / 60) = 0.66 and the new
  // sample gets 0.34, which evens out jitter.
  velocity_ = Lerp(speed, velocity_, std::exp(-kSpeedSmoothing * seconds));
}

void ScrollView::Animate() {
  // The control that passed the drag on may be gone before it could pass on its end.
  if (!Input::IsPointerDown()) isDragging_ = false;
  if (isDragging_) return TrackSpeed();
  if (!content || IsHidden(*object())) return StopMovement();
  const Rect travel = Travel();
  for (int axis : {0, 1}) {
    if (Scrolls(axis)) Coast(content->anchoredPosition[axis], velocity_[axis], travel.min[axis], travel.max[axis]);
  }
  shownAt_ = NormalizedPosition();
}

void ScrollView::OnScreenResize() {
  if (!content || !shownAt_ || isDragging_) return;
  for (int axis : {0, 1}) {
    // The view may have been seen while stretched beyond an end, hence the clamp.
    if (Scrolls(axis)) SetNormalizedPosition(axis, Clamp01((*shownAt_)[axis]));
  }
}

void ScrollView::Coast(float& position, float& speed, float lowest, float highest) {
  float seconds = Time::UnscaledDelta();
  if (position >= lowest && position <= highest) {
    if (std::abs(speed) < kSlowest) speed = 0;
    // Distance covered under exponential friction: 1000 pixels a second for 0.1 seconds moves 88
    // and leaves a speed of 779.
    const float free = position + speed * (1 - std::exp(-kFriction * seconds)) / kFriction;
    const float moved = std::clamp(free, lowest, highest) - position;
    // Beyond this branch the speed is not zero, since the motion left a range that it started in,
    // so the time used can be had by dividing by it.
    if (free >= lowest && free <= highest) {
      position = free;
      speed -= moved * kFriction;
      return;
    }
    // It reaches an end within this frame, the rest of which is the spring's.
    seconds -= moved / speed;
    position += moved;
  }
  // A critically damped spring.
  const float end = std::clamp(position, lowest, highest), stretch = position - end;
  // An exact solution rather than a small step, so long frames stay stable. A stretch of 100 at
  // rest, after 0.1 seconds: push is 160, decay 0.2, and 52 remain. Both results need the old
  // speed, so push is taken first.
  const float push = (speed + kSpringRate * stretch) * seconds, decay = std::exp(-kSpringRate * seconds);
  position = end + (stretch + push) * decay;
  speed = (speed - kSpringRate * push) * decay;
  // Both must be small: the content can pass the end at speed, or pause far from it while turning
  // back.
  if (std::abs(position - end) < kAtRest && std::abs(speed) < kSlowest) {
    position = end;
    speed = 0;
  }
}

}  // namespace korva
