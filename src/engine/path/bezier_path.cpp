#include "engine/path/bezier_path.h"

#include <stdexcept>

namespace korva {
namespace {

// How far a control point lies from its anchor, as a fraction of the way to the neighbouring anchor.
constexpr float kHandleLength = 1 / 3.f;

Vec2 UnitOrZero(Vec2 v) {
  const float length = glm::length(v);
  return length > 0 ? v / length : Vec2(0);
}

}  // namespace

BezierPath::BezierPath(std::span<const Vec3> anchors) {
  if (anchors.size() < 2) throw std::invalid_argument("a path needs two anchors or more");
  points_.assign(3, anchors.front());
  points_.pop_back();
  for (std::size_t i = 1; i + 1 < anchors.size(); ++i) {
    const Vec2 anchor = anchors[i], in = anchor - Vec2(anchors[i - 1]), out = Vec2(anchors[i + 1]) - anchor;
    const Vec2 handle = UnitOrZero(UnitOrZero(in) + UnitOrZero(out)) * kHandleLength;
    points_.insert(points_.end(), {anchor - handle * glm::length(in), anchor, anchor + handle * glm::length(out)});
  }
  points_.insert(points_.end(), 2, anchors.back());

  // An end has no neighbour beyond it, so it heads straight for the next control point.
  const std::size_t last = points_.size() - 1;
  points_[1] = Lerp(points_[0], points_[2], 0.5f);
  points_[last - 1] = Lerp(points_[last], points_[last - 2], 0.5f);
}

Vec2 BezierPath::Point(int segment, float t) const {
  const Vec2* p = &points_.at(3 * segment + 3) - 3;
  const float u = 1 - t;
  return u * u * (u * p[0] + 3 * t * p[1]) + t * t * (3 * u * p[2] + t * p[3]);
}

}  // namespace korva
