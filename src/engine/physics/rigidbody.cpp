#include "engine/physics/rigidbody.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/physics_2d.h"
#include "engine/scene/orientation.h"
#include "engine/scene/time.h"

namespace korva {

void Rigidbody::FixedUpdate() {
  if (isKinematic) return;
  // Moving by the step's mean velocity keeps a thrown body exactly on its parabola.
  const Vec3 gain = useGravity ? Vec3(Physics2D::kGravity, 0) * Time::kFixedStep : Vec3(0);
  object()->SetPosition(object()->Position() + (velocity + gain / 2.f) * Time::kFixedStep);
  velocity += gain;

  if (const float spin = glm::length(angularVelocity); spin > 0) {
    const glm::quat turn = glm::angleAxis(glm::radians(spin * Time::kFixedStep), angularVelocity / spin);
    SetWorldRotation(*object(), glm::mat3_cast(turn) * WorldRotation(*object()));
  }
}

}  // namespace korva
