/*
 * Cuts a convex shape along one line at a time, making new corners where edges cross it.
 */
#include "engine/graphics/polygon.h"

namespace korva {

void Polygon::Cut(Vec2 point, Vec2 inward) {
  const auto depthOf = [&](const Vertex& corner) { return glm::dot(corner.position - point, inward); };
  // Also ends here when earlier cuts left no corners.
  if (std::all_of(corners_.begin(), corners_.begin() + count_, [&](auto& each) { return depthOf(each) >= 0; })) return;

  const auto before = corners_;
  const int countBefore = std::exchange(count_, 0);
  const auto keep = [&](const Vertex& corner) {
    if (count_ < kMostCorners) corners_[count_++] = corner;
  };
  for (int i = 0; i < countBefore; ++i) {
    const Vertex &a = before[i], &b = before[(i + 1) % countBefore];
    const float depthA = depthOf(a), depthB = depthOf(b);
    if (depthA >= 0) keep(a);
    // An edge that only touches the line adds nothing, or the corner on it would be kept twice.
    if (depthA * depthB >= 0) continue;
    // Depths of 3 and -1 cross at t = 0.75.
    const float t = depthA / (depthA - depthB);
    keep({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t),
          Color::From(Lerp(a.color.Vector(), b.color.Vector(), t))});
  }
}

void Polygon::CutTo(const Rect& area) {
  Cut(area.min, {1, 0});
  Cut(area.min, {0, 1});
  Cut(area.max, {-1, 0});
  Cut(area.max, {0, -1});
}

}  // namespace korva
