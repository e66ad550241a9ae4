// Arranges rectangles on as few and as small pages as it can.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace korva {

struct PackedPage {
  struct Place {
    size_t item;  // Into the sizes that were packed.
    Vec2i corner;
  };

  Vec2i size{0};
  std::vector<Place> places;
};

// Even sizes give even corners and even pages.
std::vector<PackedPage> PackPages(const std::vector<Vec2i>& sizes);

}  // namespace korva
