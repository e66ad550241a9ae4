/*
 * Tests boxes by carrying the other shape into a box's own frame, where the box is a plain square;
 * this needs an inverse, so flat frames are turned away first.
 */
#include "engine/physics/oriented_box.h"

namespace korva {
namespace {

constexpr Rect kSquare{Vec2(-1), Vec2(1)};

// Two convex shapes are apart exactly if an edge of one of them separates them.
bool HasEdgeBetween(const Affine& box, const Affine& other) {
  return !(box.Inverse() * other).Bounds(kSquare).Overlaps(kSquare);
}

}  // namespace

bool OrientedBox::Overlaps(const OrientedBox& other) const {
  if (frame.IsFlat() || other.frame.IsFlat()) return false;
  return !HasEdgeBetween(frame, other.frame) && !HasEdgeBetween(other.frame, frame);
}

std::optional<float> OrientedBox::Cast(Vec2 from, Vec2 to) const {
  if (frame.IsFlat()) return std::nullopt;
  const Affine toSquare = frame.Inverse();
  const Vec2 start = toSquare * from, way = toSquare.Direction(to - from);
  float enter = 0, leave = 1;
  for (const int axis : {0, 1}) {
    // Without movement on this axis there is nothing to divide by. Contains casts a point onto
    // itself and so takes this branch on both axes.
    if (way[axis] == 0) {
      if (std::abs(start[axis]) > 1) return std::nullopt;
      continue;
    }
    // From -3 with a way of 4, the middle is 0.75 and the reach 0.25, so this axis is inside from
    // 0.5 to 1.
    const float middle = -start[axis] / way[axis], reach = 1 / std::abs(way[axis]);
    enter = std::max(enter, middle - reach);
    leave = std::min(leave, middle + reach);
  }
  if (enter > leave) return std::nullopt;
  return enter;
}

}  // namespace korva
