// An open chain of cubic Bezier curves through anchor points in the xy plane. It places its own control points, so
// that it passes each anchor without a corner.
#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace korva {

class BezierPath {
 public:
  // The anchors' z is dropped. Throws for fewer than two.
  explicit BezierPath(std::span<const Vec3> anchors);

  // Segment i runs from anchor i, at t = 0, to anchor i + 1, at t = 1.
  int SegmentCount() const { return static_cast<int>(points_.size() / 3); }
  Vec2 Point(int segment, float t) const;

 private:
  std::vector<Vec2> points_;  // Anchor, control, control, anchor, ...
};

}  // namespace korva
