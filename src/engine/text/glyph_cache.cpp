#include "engine/text/glyph_cache.h"

#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/core/per_run.h"
#include "engine/core/toolchain.h"
#include "engine/scene/time.h"

namespace korva::GlyphCache {
namespace {

// Letters touch, so a text on two pages would take a draw call every few letters. There is one page, then, which is
// emptied while it still has room for a screen's worth; only a frame that overfills it gets more.
constexpr int kPageWidth = 1024, kLeastHeight = 512, kMostHeight = 4096;
constexpr float kFullShare = 0.7f;
constexpr std::uint64_t kShortestLife = 60;  // In frames. A page that is full sooner is too small for the window.
constexpr int kRim = 1;                      // Clear pixels round a picture, for smooth edges when it is scaled.
constexpr int kShelfStep = 8;
// Rasterising is the dear part, so the glyphs' images outlive the page that they were packed into, and a page started
// afresh fills again by copying. Up to so many bytes of them, after which those asked for least lately go.
constexpr std::size_t kKeptBytes = 8 << 20;

// A row of a page, for pictures of about one height.
struct Shelf {
  Texture* page;
  Vec2i next;
  int height;
};

struct Kept {
  GlyphImage image;
  std::uint64_t askedInFrame;
};

struct State {
  std::unordered_map<std::uint64_t, Picture> pictures;
  std::unordered_map<std::uint64_t, Kept> images;
  std::size_t keptBytes = 0;
  int rasterized = 0;
  std::vector<TextureRef> pages;
  std::vector<Shelf> shelves;
  Vec2i pageSize{kPageWidth, kLeastHeight};
  int usedHeight = 0;  // Of the last page.
  std::uint64_t frame = 0;
  std::optional<std::uint64_t> emptiedInFrame;
};
PerRun<State> cache;

std::uint64_t KeyOf(const Request& request) {
  const auto fixed = [](float pixels) { return static_cast<std::uint64_t>(pixels * 32 + 0.5f); };
  return fixed(request.size) << 48 | fixed(request.growth) << 32 | fixed(request.shift) << 18 |
         std::uint64_t{request.id.face} << 16 | request.id.index;
}

Shelf& FindShelf(Vec2i size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : cache->shelves) {
    if (shelf.height == height && shelf.next.x + size.x <= kPageWidth) return shelf;
  }
  if (cache->pages.empty() || cache->usedHeight + height > cache->pageSize.y) {
    cache->pages.push_back(std::make_shared<Texture>(cache->pageSize));
    cache->usedHeight = 0;
  }
  cache->shelves.push_back({cache->pages.back().get(), {0, cache->usedHeight}, height});
  cache->usedHeight += height;
  return cache->shelves.back();
}

Picture Pack(const GlyphImage& image) {
  const Vec2i size = image.size + 2 * kRim;
  if (image.coverage.empty() || std::max(size.x, size.y) > kLeastHeight) return {};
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
  const Vec2 page = cache->pageSize;
  return {shelf.page,
          {corner, corner + Vec2(size)},
          {(topLeft + Vec2(0, size.y)) / page, (topLeft + Vec2(size.x, 0)) / page}};
}

// Leaves the half of the budget that was asked for most lately.
void ForgetOldImages() {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> byAge;  // When asked, and the key.
  for (const auto& [key, kept] : cache->images) byAge.emplace_back(kept.askedInFrame, key);
  ranges::sort(byAge, std::greater());
  std::size_t bytes = 0;
  for (const auto& [asked, key] : byAge) {
    const auto found = cache->images.find(key);
    bytes += found->second.image.coverage.size();
    if (bytes > kKeptBytes / 2) cache->images.erase(found);
  }
  cache->keptBytes = 0;
  for (const auto& [key, kept] : cache->images) cache->keptBytes += kept.image.coverage.size();
}

const GlyphImage& ImageOf(std::uint64_t key, const Request& request) {
  const auto [entry, isNew] = cache->images.try_emplace(key);
  entry->second.askedInFrame = Time::Frame();
  if (isNew) {
    entry->second.image = Typeface::Rasterize(request.id, request.size, request.shift, request.growth);
    ++cache->rasterized;
    cache->keptBytes += entry->second.image.coverage.size();
  }
  return entry->second.image;
}

void EmptyIfFull() {
  if (cache->pages.size() <= 1 && cache->usedHeight <= kFullShare * cache->pageSize.y) return;
  const auto last = std::exchange(cache->emptiedInFrame, Time::Frame());
  const bool grows = last && Time::Frame() - *last < kShortestLife && cache->pageSize.y < kMostHeight;
  if (grows) cache->pageSize.y *= 2;
  cache->pages.resize(grows ? 0 : 1);
  cache->pictures.clear();
  cache->shelves.clear();
  cache->usedHeight = 0;
}

}  // namespace

Picture Get(const Request& request) {
  // Only between frames, when nothing that waits to be drawn points into the pages.
  if (std::exchange(cache->frame, Time::Frame()) != Time::Frame()) {
    EmptyIfFull();
    if (cache->keptBytes > kKeptBytes) ForgetOldImages();
  }
  const std::uint64_t key = KeyOf(request);
  const auto [entry, isNew] = cache->pictures.try_emplace(key);
  if (isNew) entry->second = Pack(ImageOf(key, request));
  return entry->second;
}

int PictureCount() { return cache->pictures.size(); }
int PageCount() { return cache->pages.size(); }
int RasterizedCount() { return cache->rasterized; }

}  // namespace korva::GlyphCache
