// Makes its object jump to a goal along an arc.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class JumpMove : public Component {
 public:
  // An ordinary tween of the object, eased by the stage's JumpCurve.
  void LeanJump(Vec3 goalPoint, float jumpHeight, Action onComplete, float duration, float delay = 0);
};

}  // namespace korva
