#include "platform/opaque_texels.h"

#include <algorithm>

namespace korva {

OpaqueTexels::OpaqueTexels(Vec2i size, bool repeats) : size_(size), repeats_(repeats), runs_(std::size_t(size.y)) {}

void OpaqueTexels::Put(Vec2i topLeft, Vec2i size, const std::uint8_t* pixels) {
  const bool isWide = topLeft.x == 0 && size.x == size_.x;
  for (int y = 0; y < size.y; ++y) {
    const std::uint8_t* row = pixels + 4 * std::size_t(y) * std::size_t(size.x);
    Run& run = runs_[topLeft.y + y];
    if (!isWide) {  // What the row holds beside the block is not known: its run can only shrink.
      for (int x = 0; x < size.x; ++x) {
        const int at = topLeft.x + x;
        if (row[4 * x + 3] != 255 && at >= run.first && at < run.end) run = {};
      }
      continue;
    }
    run = {};
    for (int x = 0, first = 0; x < size.x; ++x) {
      if (row[4 * x + 3] != 255) first = x + 1;
      if (x + 1 - first > run.end - run.first) run = {first, x + 1};
    }
  }
}

void OpaqueTexels::Forget() { std::fill(runs_.begin(), runs_.end(), Run{}); }

bool OpaqueTexels::IsOpaque(Vec2 low, Vec2 high) const {
  // Filtering reads the texels on either side of a sample; past the edge, the edge is drawn out, or wraps round.
  const Vec2i first(glm::floor(low * Vec2(size_) - 0.5f)), last = Vec2i(glm::floor(high * Vec2(size_) - 0.5f)) + 1;
  const Vec2i edge = size_ - 1;
  if (repeats_ && (glm::any(glm::lessThan(first, Vec2i(0))) || glm::any(glm::greaterThan(last, edge)))) return false;
  const Vec2i from = glm::max(first, 0), to = glm::min(last, edge);
  for (int y = from.y; y <= to.y; ++y) {
    if (runs_[y].first > from.x || runs_[y].end <= to.x) return false;
  }
  return true;
}

}  // namespace korva
