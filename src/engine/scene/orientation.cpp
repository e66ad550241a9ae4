/*
 * Turns the Euler angles along the parent chain into a rotation in the world, and a wanted world
 * rotation back into local angles.
 */
#include "engine/scene/orientation.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

namespace korva {

glm::mat3 WorldRotation(const Object& object) {
  const Vec3 angles = glm::radians(object.EulerAngles());
  const glm::mat3 local = glm::eulerAngleYXZ(angles.y, angles.x, angles.z);
  return object.parent() ? WorldRotation(*object.parent()) * local : local;
}

void SetWorldRotation(Object& object, const glm::mat3& rotation) {
  Vec3 angles;
  // The transpose of a rotation is its inverse, which takes the parent's turn off: under a yaw of
  // 30, a world yaw of 50 leaves 20.
  const glm::mat4 local(glm::transpose(WorldRotation(*object.parent())) * rotation);
  glm::extractEulerAngleYXZ(local, angles.y, angles.x, angles.z);
  object.SetEulerAngles(glm::degrees(angles));
}

void LookAt(Object& object, Vec3 worldPoint) {
  const Vec3 way = worldPoint - object.Position();
  if (way == Vec3(0)) return;
  const float yaw = std::atan2(way.x, way.z), pitch = std::atan2(-way.y, std::hypot(way.x, way.z));
  SetWorldRotation(object, glm::eulerAngleYX(yaw, pitch));
}

}  // namespace korva
