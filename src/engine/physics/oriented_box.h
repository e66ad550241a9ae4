// A box that may be turned and sheared: the image of the square from (-1, -1) to (1, 1). A flat one touches nothing.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace korva {

struct OrientedBox {
  Affine frame;

  bool Contains(Vec2 point) const { return Cast(point, point).has_value(); }
  bool Overlaps(const OrientedBox& other) const;
  // The fraction of the segment at which it first lies in the box.
  std::optional<float> Cast(Vec2 from, Vec2 to) const;
};

}  // namespace korva
