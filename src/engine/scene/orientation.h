// Which way an object faces in space. Its Euler angles turn it about z, then x, then y; unturned, it faces along z.
#pragma once

#include "engine/scene/object.h"

namespace korva {

// The columns are the object's right, up and forward directions in the world.
glm::mat3 WorldRotation(const Object& object);
void SetWorldRotation(Object& object, const glm::mat3& rotation);

// Turns the object's forward direction to the point, upright. Does nothing when the object is at that point.
void LookAt(Object& object, Vec3 worldPoint);

}  // namespace korva
