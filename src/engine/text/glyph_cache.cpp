#include "engine/text/glyph_cache.h"

#include <unordered_map>

#include "engine/core/per_run.h"
#include "engine/scene/time.h"

namespace korva::GlyphCache {
namespace {

constexpr int kPageSize = 1024;
constexpr std::size_t kMostPages = 3;  // But for the frame that overfills them.
constexpr int kRim = 1;                // Clear pixels round a picture, for smooth edges when it is scaled.
constexpr int kShelfStep = 8;

// A row of a page, for pictures of about one height.
struct Shelf {
  Texture* page;
  Vec2i next;
  int height;
};

struct State {
  std::unordered_map<std::uint64_t, Picture> pictures;
  std::vector<TextureRef> pages;
  std::vector<Shelf> shelves;
  int usedHeight = kPageSize;  // Of the last page.
  std::uint64_t frame = 0;
};
PerRun<State> cache;

std::uint64_t KeyOf(const Request& request) {
  const auto fixed = [](float pixels) { return static_cast<std::uint64_t>(pixels * 32 + 0.5f); };
  return fixed(request.size) << 48 | fixed(request.growth) << 32 | fixed(request.shift) << 17 |
         request.id.isFallback << 16 | request.id.index;
}

Shelf& FindShelf(Vec2i size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : cache->shelves) {
    if (shelf.height == height && shelf.next.x + size.x <= kPageSize) return shelf;
  }
  if (cache->usedHeight + height > kPageSize) {
    cache->pages.push_back(std::make_shared<Texture>(Vec2i(kPageSize)));
    cache->usedHeight = 0;
  }
  cache->shelves.push_back({cache->pages.back().get(), {0, cache->usedHeight}, height});
  cache->usedHeight += height;
  return cache->shelves.back();
}

Picture Pack(const GlyphImage& image) {
  const Vec2i size = image.size + 2 * kRim;
  if (image.coverage.empty() || std::max(size.x, size.y) > kPageSize) return {};
  Bitmap block = Bitmap::Transparent(size);
  for (int y = 0; y < image.size.y; ++y) {
    for (int x = 0; x < image.size.x; ++x) {
      std::fill_n(&block.pixels[4 * ((y + kRim) * size.x + x + kRim)], 4, image.coverage[y * image.size.x + x]);
    }
  }
  Shelf& shelf = FindShelf(size);
  shelf.page->Update(shelf.next, std::move(block));
  const Vec2 topLeft = shelf.next, corner = image.corner - kRim;
  shelf.next.x += size.x;
  const Vec2 page(kPageSize);
  return {shelf.page,
          {corner, corner + Vec2(size)},
          {(topLeft + Vec2(0, size.y)) / page, (topLeft + Vec2(size.x, 0)) / page}};
}

}  // namespace

Picture Get(const Request& request) {
  // Only between frames, when nothing that waits to be drawn points into the pages.
  if (cache->frame != Time::Frame() && cache->pages.size() > kMostPages) cache = State{};
  cache->frame = Time::Frame();
  const auto [entry, isNew] = cache->pictures.try_emplace(KeyOf(request));
  if (isNew) entry->second = Pack(Typeface::Rasterize(request.id, request.size, request.shift, request.growth));
  return entry->second;
}

int PictureCount() { return cache->pictures.size(); }
int PageCount() { return cache->pages.size(); }

}  // namespace korva::GlyphCache
