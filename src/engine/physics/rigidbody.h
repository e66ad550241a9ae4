// A body in space. A free one moves and turns its object by its velocities in each physics step; nothing stops it.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class Rigidbody : public Component {
 public:
  Vec3 velocity{0};
  Vec3 angularVelocity{0};   // Degrees a second about the world's axes.
  bool isKinematic = false;  // A kinematic body goes only where something else puts its object.
  bool useGravity = false;
  float mass = 1;

  void AddImpulse(Vec3 impulse) { velocity += impulse / mass; }

  void FixedUpdate() override;
};

}  // namespace korva
