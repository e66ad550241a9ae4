// Rays and planes in space.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace korva {

struct Ray {
  Vec3 origin{0}, direction{0, 0, 1};

  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vec3 normal{0, 0, 1}, point{0};

  // How far along the ray the plane is; nothing when it is parallel or behind.
  std::optional<float> Raycast(const Ray& ray) const {
    const float approach = glm::dot(ray.direction, normal);
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    const float distance = glm::dot(point - ray.origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
  }
};

}  // namespace korva
