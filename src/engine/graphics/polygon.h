// A convex quad from which straight cuts take parts away. Texture coordinates and colours follow the cuts.
#pragma once

#include "engine/core/toolchain.h"
#include "engine/graphics/painter.h"

namespace korva {

class Polygon {
 public:
  explicit Polygon(const std::array<Vertex, 4>& corners) { ranges::copy(corners, corners_.begin()); }
  Polygon(const Rect& area, const Rect& uv, Color color) : Polygon(CornersOf(area, uv, color)) {}

  static std::array<Vertex, 4> CornersOf(const Rect& area, const Rect& uv, Color color) {
    return {{{area.min, uv.min, color},
             {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
             {area.max, uv.max, color},
             {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}}};
  }

  // Keeps the side of the line through `point` that `inward` points to.
  void Cut(Vec2 point, Vec2 inward);
  void CutTo(const Rect& area);

  template <class Visitor>
  void VisitQuads(Visitor visit) const {
    for (int i = 1; i + 1 < count_; i += 2) {
      visit(std::array{corners_[0], corners_[i], corners_[i + 1], corners_[std::min(i + 2, count_ - 1)]});
    }
  }

 private:
  static constexpr int kMostCorners = 10;

  std::array<Vertex, kMostCorners> corners_;
  int count_ = 4;
};

}  // namespace korva
