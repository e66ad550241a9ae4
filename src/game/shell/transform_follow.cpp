/*
 * Masks the way to the target by FollowAxis and covers a share of it in each step: at a Stickiness
 * of 0.5, a gap of 8 shrinks to 4, then to 2.
 */
#include "game/shell/transform_follow.h"

#include "engine/scene/object.h"

namespace korva {

void TransformFollow::FixedUpdate() {
  // Indexed by the value of Vector3Axis, so the rows must keep the order of its enumerators.
  constexpr Vec3 kFollowed[] = {{1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}};
  const auto mode = static_cast<std::size_t>(FollowAxis);
  if (!Target || mode >= std::size(kFollowed)) return;
  Offset *= kFollowed[mode];
  const Vec3 here = object()->Position(), way = (Target->Position() + Offset - here) * kFollowed[mode];
  object()->SetPosition(here + way * (FollowAxis == Vector3Axis::All ? 1 : Clamp01(Stickiness)));
}

}  // namespace korva
