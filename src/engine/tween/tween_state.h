// One running tween, as the kinds of tween hand it to the runner.
#pragma once

#include "engine/tween/tween.h"

namespace korva {

struct TweenState {
  enum class Repeat : std::uint8_t { Never, Loop, PingPong };
  enum class Goal : std::uint8_t { Absolute, Relative, NearestAngle };

  // What few tweens have, kept out of the way of the many.
  struct Extras {
    std::function<void(Entity&, float)> apply;
    Curve curve;
    Action onStart, onUpdate, onComplete;
  };

  Ref<Entity> target;  // Null once the tween is over.
  ObjectRef object;    // The object whose cancellation includes this tween.
  Vec4 (*read)(Entity&) = nullptr;
  void (*write)(Entity&, Vec4) = nullptr;
  Vec4 from{0}, to{0};
  float duration = 0, elapsed = 0, speed = 0;  // `elapsed` is negative during the delay.
  Ease ease = Ease::linear;
  Repeat repeat = Repeat::Never;
  Goal goal = Goal::Absolute;
  bool isStarted = false, isUnscaled = false;
  std::uint64_t id = 0;
  std::unique_ptr<Extras> extras;

  Extras& Extra() { return *(extras ? extras : extras = std::make_unique<Extras>()); }
};

}  // namespace korva
