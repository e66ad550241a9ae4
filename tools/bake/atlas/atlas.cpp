#include "bake/atlas/atlas.h"

#include <fmt/format.h>
#include <zstd.h>

#include <memory>

#include "bake/art/rasterize.h"
#include "bake/atlas/packing.h"
#include "bake/atlas/phone_page.h"
#include "bake/parallel.h"
#include "bake/problems.h"
#include "engine/core/toolchain.h"

namespace korva {
namespace {

// All measures on a page are even, so that halving it never mixes two pictures.
constexpr int kGutter = 4;  // Around each picture; filled with its edge, for filtering to sample.
constexpr int kFringe = 2;  // Transparent pixels kept around a trimmed picture, so that it turns without jagged edges.
// A phone downloads the full pages, so they are packed hard: level 19 saves a sixth against level 6, and decodes as
// fast. Only the desktop reads the half pages, which take the quicker level. A large page is packed by several threads,
// in parts that still find matches across their borders, so that it does not hold up the bake on its own.
constexpr int kFullCompression = 19;
constexpr int kHalfCompression = 6;
// The window that level 6 has: a page that is decoded a slice at a time holds one in memory, and a wider one would
// take 6 MB more a page for 3% less download.
constexpr int kCompressionWindowLog = 21;
constexpr int kCompressionThreads = 4;
constexpr int kCompressionPart = 4 << 20;

// The part of a picture that goes on a page.
struct Cutout {
  Vec2i Size() const { return high - low; }

  Raster whole;
  Vec2i low{0}, high{0};
};

Cutout Cut(const Picture& picture) {
  const Vec2i size = (Vec2i(picture.width, picture.height) * picture.detail + 1) / 2 * 2;
  Cutout cutout{Rasterize(picture, size.x, size.y)};
  cutout.high = size;
  if (picture.tiled || ranges::max(picture.slice) > 0) return cutout;
  Vec2i first = size, last(0);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (!cutout.whole.At(x, y)) continue;
      first = glm::min(first, {x, y});
      last = glm::max(last, {x, y});
    }
  }
  cutout.low = glm::max(glm::min(first, last) / 2 * 2 - kFringe, 0);
  cutout.high = glm::min(last / 2 * 2 + 2 + kFringe, size);
  return cutout;
}

void Paste(const Cutout& cutout, Vec2i corner, Raster& page) {
  const Vec2i room = cutout.Size() + 2 * kGutter;
  for (int y = 0; y < room.y; ++y) {
    for (int x = 0; x < room.x; ++x) {
      const Vec2i from = glm::clamp(cutout.low + Vec2i(x, y) - kGutter, cutout.low, cutout.high - 1);
      page.At(corner.x + x, corner.y + y) = cutout.whole.At(from.x, from.y);
    }
  }
}

// From the top-down pixels of the sources to the bottom-up measures of a sprite.
AssetIndex::Picture EntryOf(const Picture& picture, const Cutout& cutout, int page, Vec2 pageSize, Vec2i corner) {
  const Vec2 size(picture.width, picture.height), stretch = size / Vec2(cutout.whole.width, cutout.whole.height);
  const Vec2 low = Vec2(cutout.low) * stretch, high = Vec2(cutout.high) * stretch;
  const Vec2 uvLow = Vec2(corner + kGutter) / pageSize, uvHigh = Vec2(corner + kGutter + cutout.Size()) / pageSize;
  const auto [left, top, right, bottom] = picture.slice;
  return {.name = picture.name,
          .page = page,
          .size = size,
          .pivot = {picture.pivotX, size.y - picture.pivotY},
          .border = {left, bottom, right, top},
          .opaque = {{low.x, size.y - high.y}, {high.x, size.y - low.y}},
          .uv = {{uvLow.x, uvHigh.y}, {uvHigh.x, uvLow.y}}};
}

Raster Halved(const Raster& full) {
  Raster half(full.width / 2, full.height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [&](int dx, int dy) { return full.At(2 * x + dx, 2 * y + dy) >> shift & 255; };
        half.At(x, y) |= (channel(0, 0) + channel(1, 0) + channel(0, 1) + channel(1, 1) + 2) / 4 << shift;
      }
    }
  }
  return half;
}

std::string Encode(const Raster& page, int level) {
  std::vector<uint8_t> rgba(page.pixels.size() * 4);
  uint8_t* next = rgba.data();
  for (const uint32_t pixel : page.pixels) {
    for (const int shift : {16, 8, 0, 24}) *next++ = static_cast<uint8_t>(pixel >> shift);
  }
  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, level);
  ZSTD_CCtx_setParameter(context.get(), ZSTD_c_windowLog, kCompressionWindowLog);
  // Where the library was built without threads this fails, and the page is packed by one.
  if (!ZSTD_isError(ZSTD_CCtx_setParameter(context.get(), ZSTD_c_nbWorkers, kCompressionThreads)))
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_jobSize, kCompressionPart);
  std::string packed(ZSTD_compressBound(rgba.size()), '\0');
  const size_t size = ZSTD_compress2(context.get(), packed.data(), packed.size(), rgba.data(), rgba.size());
  if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
  return packed.substr(0, size);
}

}  // namespace

std::string AtlasInputs(const std::vector<const Picture*>& pictures) {
  // The document holds the symbol's own attributes too: its pivot, borders and bites.
  std::string inputs = pictures.front()->atlas;
  for (const Picture* picture : pictures) inputs += fmt::format("\n{}\n{}", picture->name, picture->svg);
  return inputs;
}

Bundle BakeAtlas(const std::vector<const Picture*>& pictures) {
  std::vector<Cutout> cutouts(pictures.size());
  Problems problems;
  ParallelFor(pictures.size(),
              [&](size_t i) { problems.Guard(pictures[i]->Where(), [&] { cutouts[i] = Cut(*pictures[i]); }); });
  if (!problems.Lines().empty()) throw std::runtime_error(fmt::format("{}", fmt::join(problems.Lines(), "; ")));

  std::vector<Vec2i> sizes;
  for (const Cutout& cutout : cutouts) sizes.push_back(cutout.Size() + 2 * kGutter);
  Bundle bundle;
  for (const PackedPage& packed : PackPages(sizes)) {
    const AssetIndex::Page page{pictures.front()->atlas, static_cast<int>(bundle.index.pages.size()), packed.size};
    Raster raster(page.size.x, page.size.y);
    for (const auto& [item, corner] : packed.places) {
      Paste(cutouts[item], corner, raster);
      bundle.index.pictures.push_back(EntryOf(*pictures[item], cutouts[item], page.number, page.size, corner));
    }
    bundle.index.pages.push_back(page);
    std::string& full = bundle.files[page.File(false)] = Encode(raster, kFullCompression);
    if (auto phone = EncodeForPhone(raster, full.size())) {
      bundle.files[page.ColourFile()] = std::move(phone->colour);
      bundle.files[phone->isGreyAlpha ? page.GreyAlphaFile() : page.AlphaFile()] = std::move(phone->alpha);
    }
    bundle.files[page.File(true)] = Encode(Halved(raster), kHalfCompression);
  }
  return bundle;
}

}  // namespace korva
