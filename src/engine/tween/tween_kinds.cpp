// What can be tweened: each kind is a way to read and write one property.
#include "engine/graphics/renderer.h"
#include "engine/scene/object.h"
#include "engine/tween/tween_state.h"
#include "engine/ui/canvas_group.h"

namespace korva {
namespace {

// A property of three numbers, or with an `Axis` one of them.
constexpr int kAllAxes = -1;

// These accessors are plain functions so that they can serve as template arguments of OfObject.
Vec3 GetScale(const Object& object) { return object.localScale; }
void SetScale(Object& object, Vec3 scale) { object.localScale = scale; }
Vec3 GetAnchored(const Object& object) { return object.anchoredPosition; }
void SetAnchored(Object& object, Vec3 position) { object.anchoredPosition = position; }
// Writes one coordinate directly, where SetCoordinate would read and write back the whole
// position.
void SetAnchoredCoordinate(Object& object, int axis, float value) { object.anchoredPosition[axis] = value; }
Vec3 GetWorld(const Object& object) { return object.Position(); }
void SetWorld(Object& object, Vec3 position) { object.SetPosition(position); }
Vec3 GetAngles(const Object& object) { return object.EulerAngles(); }
void SetAngles(Object& object, Vec3 angles) { object.SetEulerAngles(angles); }

// A local move runs on the anchored position, so that it keeps to the anchors when the parent's rectangle changes
// under it, as it does when the screen takes a new shape. Its goal is measured in the parent's rectangle of its making.
Vec3 AnchorOf(const Object& object) { return object.LocalPosition() - object.anchoredPosition; }

// The object is both the target, whose end ends the tween, and the one by which it is cancelled.
// With no read or write set, this alone is a tween that just lets time pass.
TweenState On(ObjectRef object, float duration) { return {.target = &*object, .object = object, .duration = duration}; }

// One of the property's three numbers, with the others as they are.
template <auto Get, auto Set>
void SetCoordinate(Object& object, int axis, float value) {
  // Read afresh at each write, so that while MoveY runs, other code or another tween can still
  // change x and z.
  Vec3 whole = Get(object);
  whole[axis] = value;
  Set(object, whole);
}

// Builds a tween whose property is fixed at compile time: the lambdas capture nothing and so fit
// the plain function pointers of TweenState. With an Axis, the one number travels in x of the
// Vec4, whichever axis it is, so callers pass {goal, 0, 0} even for y or z. The unused numbers
// stay 0 and add nothing to the distance that AtSpeed measures.
template <auto Get, auto Set, int Axis = kAllAxes, auto SetOne = SetCoordinate<Get, Set>>
TweenState OfObject(ObjectRef object, Vec3 to, float duration, TweenState::Goal goal = TweenState::Goal::Absolute) {
  TweenState tween = On(object, duration);
  tween.to = Vec4(to, 0);
  tween.goal = goal;
  tween.read = [](Entity& target) {
    const Vec3 value = Get(static_cast<Object&>(target));
    if constexpr (Axis != kAllAxes) return Vec4(value[Axis], 0, 0, 0);
    return Vec4(value, 0);
  };
  tween.write = [](Entity& target, Vec4 value) {
    if constexpr (Axis == kAllAxes) {
      Set(static_cast<Object&>(target), Vec3(value));
    } else {
      SetOne(static_cast<Object&>(target), Axis, value.x);
    }
  };
  return tween;
}

// The target is the component itself, so the tween ends with it, while `object` lets a
// cancellation by object reach it too.
TweenState OfComponent(Component& component, Vec4 to, float duration, Vec4 (*read)(Entity&),
                       void (*write)(Entity&, Vec4)) {
  return {.target = &component, .object = &component, .read = read, .write = write, .to = to, .duration = duration};
}

// For motion that is no straight line between two values. The path receives the eased fraction
// itself through `apply`, and from and to stay unused. An ease such as easeOutBack can pass a
// fraction outside 0 to 1.
template <class Path>
TweenState Along(ObjectRef object, float duration, Path pointAt) {
  TweenState tween = On(object, duration);
  tween.Extra().apply = [pointAt](Entity& target, float t) { static_cast<Object&>(target).SetPosition(pointAt(t)); };
  return tween;
}

}  // namespace

Tween Tween::Move(ObjectRef object, Vec3 worldGoal, float duration) {
  return Begin(OfObject<GetWorld, SetWorld>(object, worldGoal, duration));
}
Tween Tween::MoveY(ObjectRef object, float worldGoal, float duration) {
  return Begin(OfObject<GetWorld, SetWorld, 1>(object, {worldGoal, 0, 0}, duration));
}
// Turns the local goal into an anchored one. With a local x of 50 and an anchored x of 20 the
// anchor is at 30, so a goal of 100 becomes 70.
Tween Tween::MoveLocal(ObjectRef object, Vec3 goal, float duration) {
  return Begin(OfObject<GetAnchored, SetAnchored>(object, goal - AnchorOf(*object), duration));
}
Tween Tween::MoveLocalX(ObjectRef object, float goal, float duration) {
  return Begin(OfObject<GetAnchored, SetAnchored, 0, SetAnchoredCoordinate>(object, {goal - AnchorOf(*object).x, 0, 0},
                                                                            duration));
}
Tween Tween::MoveLocalY(ObjectRef object, float goal, float duration) {
  return Begin(OfObject<GetAnchored, SetAnchored, 1, SetAnchoredCoordinate>(object, {goal - AnchorOf(*object).y, 0, 0},
                                                                            duration));
}
Tween Tween::Scale(ObjectRef object, Vec3 goal, float duration) {
  return Begin(OfObject<GetScale, SetScale>(object, goal, duration));
}
Tween Tween::ScaleX(ObjectRef object, float goal, float duration) {
  return Begin(OfObject<GetScale, SetScale, 0>(object, {goal, 0, 0}, duration));
}
Tween Tween::ScaleY(ObjectRef object, float goal, float duration) {
  return Begin(OfObject<GetScale, SetScale, 1>(object, {goal, 0, 0}, duration));
}
Tween Tween::Rotate(ObjectRef object, Vec3 eulerGoal, float duration) {
  return Begin(OfObject<GetAngles, SetAngles>(object, eulerGoal, duration, TweenState::Goal::NearestAngle));
}
Tween Tween::RotateZ(ObjectRef object, float goal, float duration) {
  return Begin(OfObject<GetAngles, SetAngles, 2>(object, {goal, 0, 0}, duration, TweenState::Goal::NearestAngle));
}
// The angle is added to the start when the tween starts, after any delay: 720 degrees from 30 runs
// to 750, two full turns that the nearest angle would reduce to none.
Tween Tween::Spin(ObjectRef object, float degrees, float duration) {
  return Begin(OfObject<GetAngles, SetAngles, 2>(object, {degrees, 0, 0}, duration, TweenState::Goal::Relative));
}

// The object's own place is not read: the path begins at p[0], wherever the object was. The
// weights sum to 1, at t = 0.5 as 1/8, 3/8, 3/8 and 1/8, and at t = 1 only p[3] is left.
Tween Tween::MoveBezier(ObjectRef object, const std::array<Vec3, 4>& points, float duration) {
  return Begin(Along(object, duration, [p = points](float t) {
    const float s = 1 - t;
    return s * s * s * p[0] + 3 * s * s * t * p[1] + 3 * s * t * t * p[2] + t * t * t * p[3];
  }));
}

Tween Tween::MoveThrough(ObjectRef object, std::vector<Vec3> points, float speed) {
  // For an empty list the index wraps round to the largest number, which at() rejects. A single
  // point gives a length of 0, and the object is put there in the first step.
  const Vec3 last = points.at(points.size() - 1);
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  return Begin(Along(object, length / speed, [points, last, length](float t) {
    // Walks the legs until the distance is used up. With legs of 3 and 7 and t = 0.5, 5 units are
    // left; the first leg takes 3, and the place is 2/7 along the second.
    float left = t * length;
    // From t = 1 on the walk is skipped, so the end is exactly the last point, free of rounding,
    // and an ease that overshoots waits there.
    for (std::size_t i = 1; i < points.size() && t < 1; ++i) {
      const float leg = glm::distance(points[i - 1], points[i]);
      if (left < leg) return Lerp(points[i - 1], points[i], left / leg);
      left -= leg;
    }
    return last;
  }));
}

// Read and goal put the same number in all four places, so x alone is enough to write back.
Tween Tween::Alpha(Ref<CanvasGroup> group, float goal, float duration) {
  return Begin(OfComponent(
      *group, Vec4(goal), duration, [](Entity& e) { return Vec4(static_cast<CanvasGroup&>(e).alpha); },
      [](Entity& e, Vec4 value) { static_cast<CanvasGroup&>(e).alpha = value.x; }));
}

Tween Tween::Alpha(Ref<Renderer> renderer, float goal, float duration) {
  return Begin(OfComponent(
      *renderer, Vec4(goal), duration, [](Entity& e) { return Vec4(static_cast<Renderer&>(e).color.a); },
      [](Entity& e, Vec4 value) { static_cast<Renderer&>(e).color.a = value.x; }));
}

Tween Tween::Tint(Ref<Renderer> renderer, Color goal, float duration) {
  return Begin(OfComponent(
      *renderer, goal.Vector(), duration, [](Entity& e) { return static_cast<Renderer&>(e).color.Vector(); },
      [](Entity& e, Vec4 value) { static_cast<Renderer&>(e).color = Color::From(value); }));
}

Tween Tween::AlphaAll(ObjectRef object, float goal, float duration) {
  TweenState tween = On(object, duration);
  tween.to = Vec4(goal);
  tween.read = [](Entity& target) {
    const Renderer* first = nullptr;
    // The visit goes on after the first renderer is found, but keeps that one. Its alpha is the
    // start for all, so renderers that began with different alphas are levelled at the first
    // write.
    static_cast<Object&>(target).Visit([&](Object& each) { first = first ? first : each.Find<Renderer>(); });
    return Vec4(first ? first->color.a : 1);
  };
  tween.write = [](Entity& target, Vec4 value) {
    // The tree is walked again at each write, so a child added while the tween runs joins the
    // fade.
    static_cast<Object&>(target).Visit([&](Object& each) {
      if (auto* renderer = each.Find<Renderer>()) renderer->color.a = value.x;
    });
  };
  return Begin(std::move(tween));
}

// The owner of the callback is the target, so the tween ends with it. No object is set, which
// keeps it out of cancellation by object. The range is captured and blended inside `apply`, as
// there is no property to read or write.
Tween Tween::Value(float from, float to, float duration, Callback<float> apply) {
  TweenState tween{.target = &*apply.owner(), .duration = duration};
  tween.Extra().apply = [=](Entity&, float t) { apply(Lerp(from, to, t)); };
  return Begin(std::move(tween));
}

Tween Tween::Wait(ObjectRef object, float duration) { return Begin(On(object, duration)); }

}  // namespace korva
