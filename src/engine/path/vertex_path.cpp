/*
 * Flattens a Bezier path into straight pieces and finds how far along them a position comes
 * closest. The constructor samples each segment evenly and keeps only the samples where the path
 * has turned enough; ClosestTime brings a world position into the path's space and leaves the walk
 * to ClosestTimeLocal.
 */
#include "engine/path/vertex_path.h"

#include <limits>

#include "engine/scene/object.h"

namespace korva {
namespace {

constexpr int kStepsPerSegment = 64;

}  // namespace

VertexPath::VertexPath(const BezierPath& path, ObjectRef space, float maxAngleError, float minVertexDistance)
    : space_(space) {
  const float straightEnough = std::cos(glm::radians(maxAngleError));
  const auto isTooNear = [&](Vec2 point) { return glm::distance(point, Vec2(points_.back())) < minVertexDistance; };

  Vec2 point = path.Point(0, 0), headingAtVertex{0};
  points_.emplace_back(point, 0);
  for (int segment = 0; segment < path.SegmentCount(); ++segment) {
    for (int step = 1; step <= kStepsPerSegment; ++step) {
      const Vec2 next = path.Point(segment, static_cast<float>(step) / kStepsPerSegment);
      if (next == point) continue;
      const Vec2 heading = glm::normalize(next - point);
      if (headingAtVertex == Vec2(0)) headingAtVertex = heading;
      // A smaller cosine is a wider angle: for 10 degrees the limit is about 0.985, and a turn of
      // 12 gives 0.978. When the point is too near, the old heading stays, so the turn goes on
      // adding up.
      if (glm::dot(heading, headingAtVertex) < straightEnough && !isTooNear(point)) {
        points_.emplace_back(point, 0);
        headingAtVertex = heading;
      }
      point = next;
    }
  }
  // The end takes the place of a last vertex that is too near. The start is never removed, so
  // there are two points at least.
  if (points_.size() > 1 && isTooNear(point)) points_.pop_back();
  points_.emplace_back(point, 0);
}

float VertexPath::ClosestTime(Vec3 worldPosition) const {
  const Affine toWorld = space_ ? space_->WorldMatrix() : Affine{};
  return toWorld.IsFlat() ? 0 : ClosestTimeLocal(toWorld.Inverse() * Vec2(worldPosition));
}

float VertexPath::ClosestTimeLocal(Vec2 position) const {
  float walked = 0, closestAt = 0, leastGap = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    const Vec2 from = points_[i], to = points_[i + 1];
    const float length = glm::distance(from, to);
    if (length == 0) continue;
    const float t = Clamp01(glm::dot(position - from, to - from) / (length * length));
    if (const float gap = glm::distance(position, Lerp(from, to, t)); gap < leastGap) {
      leastGap = gap;
      closestAt = walked + t * length;
    }
    walked += length;
  }
  // With pieces of length 3 and 1 and the closest point halfway along the second, this is 3.5 / 4
  // = 0.875.
  return walked > 0 ? closestAt / walked : 0;
}

}  // namespace korva
