#include "platform/opaque_texels.h"

#include <algorithm>

namespace korva {

OpaqueTexels::OpaqueTexels(Vec2i size, bool repeats) : size_(size), repeats_(repeats), rows_(std::size_t(size.y)) {}

void OpaqueTexels::Put(Vec2i topLeft, Vec2i size, const std::uint8_t* pixels) {
  const int left = topLeft.x, right = topLeft.x + size.x;
  std::vector<Run> runs;
  for (int y = 0; y < size.y; ++y) {
    // The runs beside the block, and those within it.
    runs.clear();
    for (const Run& run : rows_[topLeft.y + y]) {
      if (run.first < left) runs.push_back({run.first, std::min(run.end, left)});
      if (run.end > right) runs.push_back({std::max(run.first, right), run.end});
    }
    const std::uint8_t* row = pixels + 4 * std::size_t(y) * std::size_t(size.x);
    for (int x = 0; x < size.x; ++x) {
      if (row[4 * x + 3] != 255) continue;
      const int first = x;
      while (x + 1 < size.x && row[4 * (x + 1) + 3] == 255) ++x;
      runs.push_back({left + first, left + x + 1});
    }
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.first < b.first; });
    std::vector<Run>& joined = rows_[topLeft.y + y];
    joined.clear();
    for (const Run& run : runs) {
      if (!joined.empty() && joined.back().end >= run.first) {
        joined.back().end = std::max(joined.back().end, run.end);
      } else {
        joined.push_back(run);
      }
    }
  }
}

void OpaqueTexels::Forget() {
  for (std::vector<Run>& runs : rows_) runs.clear();
}

bool OpaqueTexels::IsOpaque(Vec2 low, Vec2 high) const {
  // Filtering reads the texels on either side of a sample; past the edge, the edge is drawn out, or wraps round.
  const Vec2i first(glm::floor(low * Vec2(size_) - 0.5f)), last = Vec2i(glm::floor(high * Vec2(size_) - 0.5f)) + 1;
  const Vec2i edge = size_ - 1;
  if (repeats_ && (glm::any(glm::lessThan(first, Vec2i(0))) || glm::any(glm::greaterThan(last, edge)))) return false;
  const Vec2i from = glm::max(first, 0), to = glm::min(last, edge);
  for (int y = from.y; y <= to.y; ++y) {
    const std::vector<Run>& runs = rows_[y];
    // The last run to begin at or before the first column read.
    const auto after =
        std::upper_bound(runs.begin(), runs.end(), from.x, [](int x, const Run& run) { return x < run.first; });
    if (after == runs.begin() || std::prev(after)->end <= to.x) return false;
  }
  return true;
}

float OpaqueTexels::OpaqueMiddle(Vec2 low, Vec2 high) const {
  if (IsOpaque(low, high)) return 1;
  // A share's middle holds every smaller share's, so halving the range between one known opaque and one not finds it.
  const Vec2 middle = (low + high) / 2.f, half = (high - low) / 2.f;
  float opaque = 0, notOpaque = 1;
  for (int step = 0; step < 5; ++step) {
    const float share = (opaque + notOpaque) / 2;
    (IsOpaque(middle - share * half, middle + share * half) ? opaque : notOpaque) = share;
  }
  return opaque;
}

}  // namespace korva
