// Tweens: a value eased from where it is when the delay ends to exactly its goal.
//
//   Tween::Scale(card, 1, 0.3f).Eased(Ease::easeOutBack).Delay(0.1f).OnComplete(this, &Shop::Open);
//
// They run in the order made, also on inactive objects, and end with their target. A Tween is only a handle: it may be
// dropped, and does nothing once its tween is over.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace korva {

class CanvasGroup;
class Renderer;
struct TweenState;

class Tween {
 public:
  Tween() = default;

  static Tween Move(ObjectRef object, Vec3 worldGoal, float duration);
  static Tween MoveY(ObjectRef object, float worldGoal, float duration);
  // The goal is local to the parent's rectangle as it is now; should that change, the move keeps to the anchors.
  static Tween MoveLocal(ObjectRef object, Vec3 goal, float duration);
  static Tween MoveLocalX(ObjectRef object, float goal, float duration);
  static Tween MoveLocalY(ObjectRef object, float goal, float duration);
  // Along the cubic Bezier curve of four world points.
  static Tween MoveBezier(ObjectRef object, const std::array<Vec3, 4>& points, float duration);
  // Through world points, at so many units a second.
  static Tween MoveThrough(ObjectRef object, std::vector<Vec3> points, float speed);

  static Tween Scale(ObjectRef object, Vec3 goal, float duration);
  static Tween Scale(ObjectRef object, float goal, float duration) { return Scale(object, Vec3(goal), duration); }
  static Tween ScaleX(ObjectRef object, float goal, float duration);
  static Tween ScaleY(ObjectRef object, float goal, float duration);

  // Rotate takes the short way round; Spin turns by the whole angle.
  static Tween Rotate(ObjectRef object, Vec3 eulerGoal, float duration);
  static Tween RotateZ(ObjectRef object, float goal, float duration);
  static Tween Spin(ObjectRef object, float degrees, float duration);

  static Tween Alpha(Ref<CanvasGroup> group, float goal, float duration);
  static Tween Alpha(Ref<Renderer> renderer, float goal, float duration);
  // Everything that is drawn by the object and by those under it.
  static Tween AlphaAll(ObjectRef object, float goal, float duration);
  static Tween Tint(Ref<Renderer> renderer, Color goal, float duration);

  // Belongs to the owner of `apply`, not to an object: only its handle cancels it.
  static Tween Value(float from, float to, float duration, Callback<float> apply);
  // Changes nothing; a pause that is cancelled with the object's other tweens.
  static Tween Wait(ObjectRef object, float duration);

  Tween Delay(float seconds) const;
  Tween Eased(Ease ease) const;
  Tween Eased(const Curve& curve) const;
  // The duration follows from the distance.
  Tween AtSpeed(float unitsPerSecond) const;
  Tween Unscaled() const;
  // Without end: from the start again, or back and forth.
  Tween Loop() const;
  Tween PingPong() const;

  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;
  template <class Owner, class Function>
  Tween OnComplete(const Owner& owner, Function function) const {
    return OnComplete(Action(owner, std::move(function)));
  }

  bool IsRunning() const;
  void Cancel() const;
  // Cancels the tweens of one object where they stand.
  static void Cancel(ObjectRef object, bool runCompletions = false);

  static void Reserve(int capacity);
  static int Count();
  // For App.
  static void AdvanceAll();

 private:
  explicit Tween(std::uint64_t id) : id_(id) {}
  static Tween Begin(TweenState&& state);
  template <class Change>
  Tween With(Change change) const;

  std::uint64_t id_ = 0;
};

}  // namespace korva
