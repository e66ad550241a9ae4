/*
 * Collects quads from Begin on, and Flush draws them with one call for each batch. Place picks a
 * quad's batch from the grid, and levels_ records the choice beside quads_. Flush groups the quads
 * by batch and keeps their order within each, so quads that overlap are still drawn in the order
 * they were added.
 */
#include "engine/graphics/batcher.h"

#include "engine/core/toolchain.h"
#include "engine/graphics/graphics.h"

namespace korva {
namespace {

// Enough for any ordinary screen, so that a busier frame does not allocate.
constexpr int kUsualQuads = 4096, kUsualBatches = 128;

}  // namespace

Batcher::Batcher() : grid_(kColumns * kRows), white_({1, 1}, [] { return Bitmap{{1, 1}, {255, 255, 255, 255}}; }) {
  quads_.reserve(kUsualQuads);
  sorted_.reserve(kUsualQuads);
  levels_.reserve(kUsualQuads);
  batches_.reserve(kUsualBatches);
  calls_.reserve(kUsualBatches);
}

void Batcher::Begin(Vec2 viewportSize) {
  area_ = {{0, 0}, viewportSize};
  cellsPerPixel_ = Vec2(kColumns, kRows) / viewportSize;
  // Place writes only levels above 0, so after a pass with a single batch the grid is still all
  // zeros. The test needs the old batches, so it comes before they are cleared.
  if (batches_.size() > 1) ranges::fill(grid_, Level{0});
  batches_.clear();
  quads_.clear();
  levels_.clear();
}

Batcher::Level Batcher::Place(const Key& key, const Rect& bounds) {
  const auto cellAt = [&](Vec2 point) {
    // Points outside the viewport count for the nearest border cell; unclamped, they would index
    // past the grid.
    return Vec2i(glm::min(glm::max(Vec2(0), point * cellsPerPixel_), Vec2(kColumns - 1, kRows - 1)));
  };
  const Vec2i first = cellAt(bounds.min), last = cellAt(bounds.max);
  const auto rowAt = [&](int y) { return std::span(&grid_[y * kColumns + first.x], last.x - first.x + 1); };

  // Starts at the highest batch under the bounds and rises to the next with the same key. With
  // batches A and B, an A quad over B starts at 1, finds no A from there on and opens batch 2;
  // clear of B, it joins batch 0.
  Level level = 0;
  for (int y = first.y; y <= last.y; ++y) {
    for (const Level cell : rowAt(y)) level = std::max(level, cell);
  }
  while (level < std::ssize(batches_) && batches_[level].key != key) ++level;
  if (level == std::ssize(batches_)) batches_.push_back({key});
  for (int y = first.y; y <= last.y && level > 0; ++y) ranges::fill(rowAt(y), level);
  return level;
}

TextureId Batcher::Upload(Texture* texture) { return (texture ? *texture : white_).Upload(); }

int Batcher::Flush(TextureId target, const Rect& viewport, TextureId mask) {
  if (quads_.empty()) return 0;
  calls_.clear();
  int total = 0;
  for (const Batch& batch : batches_) {
    calls_.push_back({Upload(batch.key.texture), batch.key.masking, total, batch.quadCount});
    total += batch.quadCount;
  }

  if (batches_.size() > 1) {
    sorted_.resize(quads_.size());
    // The counts have given each call its first quad, and now start again as write positions.
    // Quads of levels 0, 1, 0 have first places 0 and 2, and land at 0, 2, 1.
    for (DrawCall& call : calls_) call.quadCount = 0;
    for (std::size_t i = 0; i < quads_.size(); ++i) {
      DrawCall& call = calls_[levels_[i]];
      sorted_[call.firstQuad + call.quadCount++] = quads_[i];
    }
  }
  Graphics::Device()->Draw({target, viewport, mask, batches_.size() > 1 ? sorted_ : quads_, calls_});
  return static_cast<int>(calls_.size());
}

}  // namespace korva
