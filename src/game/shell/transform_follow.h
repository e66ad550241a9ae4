// Follows a target on chosen axes, in the physics steps.
#pragma once

#include "engine/scene/component.h"

namespace korva {

enum class Vector3Axis { All, X, Y, Z, XY, XZ, YZ };

class TransformFollow : public Component {
 public:
  Vector3Axis FollowAxis = Vector3Axis::All;
  ObjectRef Target;
  float Stickiness = 0.5f;  // The part of the way that a step covers. Following on all axes has no smoothing.
  Vec3 Offset{0};

  void FixedUpdate() override;
};

}  // namespace korva
