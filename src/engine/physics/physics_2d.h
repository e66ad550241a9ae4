// The colliders of the app: questions to all of them, and the step that finds who enters and leaves.
#pragma once

#include <vector>

#include "engine/physics/box_collider_2d.h"

namespace korva {

struct RaycastHit2D {
  Ref<BoxCollider2D> collider;
  Vec2 point{0};
  float distance = 0;
};

namespace Physics2D {

inline constexpr Vec2 kGravity{0, -9.81f};

// Every collider on the segment, the nearest first, also one that it starts in. The direction may have any length; with
// none, the segment is a point.
std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance);
// The colliders at a point in the order they were enabled, and the last of them.
std::vector<Ref<BoxCollider2D>> OverlapPointAll(Vec2 worldPoint);
Ref<BoxCollider2D> OverlapPoint(Vec2 worldPoint);

// For App. The contacts of one step end and then begin one at a time, in the order in which their colliders were
// enabled. So a handler sees no contact that it has not been told of.
void Step();

// For BoxCollider2D.
bool AreInContact(const BoxCollider2D& a, const BoxCollider2D& b);
void Add(BoxCollider2D& collider);
void Remove(BoxCollider2D& collider);

}  // namespace Physics2D
}  // namespace korva
