/*
 * Ties a box's place to its object's matrix, and its presence in the physics lists to being
 * enabled.
 */
#include "engine/physics/box_collider_2d.h"

#include "engine/physics/physics_2d.h"
#include "engine/scene/object.h"

namespace korva {

bool BoxCollider2D::IsTouching(const BoxCollider2D& other) const {
  return IsActiveAndEnabled() && other.IsActiveAndEnabled() && Physics2D::AreInContact(*this, other);
}

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const {
  return IsActiveAndEnabled() && WorldBox().Contains(worldPoint);
}

OrientedBox BoxCollider2D::WorldBox() const {
  // The frame maps a square of half-width 1, hence the halves: size (4, 2) with offset (1, 0)
  // spans x from -1 to 3.
  return {object()->WorldMatrix() * Affine{{size.x / 2, 0}, {0, size.y / 2}, offset}};
}

void BoxCollider2D::OnEnable() { Physics2D::Add(*this); }
void BoxCollider2D::OnDisable() { Physics2D::Remove(*this); }

}  // namespace korva
