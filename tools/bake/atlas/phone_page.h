// The form in which a phone's browser gets an atlas page: the colour as an AVIF, which the browser decodes itself, off
// its main thread, and the coverage (alpha) as zstd-compressed bytes, exact, which the game unpacks. Together they take
// about a third of the packed texels, and since the coverage is exact, so is the knowledge of where a page is opaque.
#pragma once

#include <optional>
#include <string>

#include "bake/art/raster.h"
#include "engine/core/math.h"

namespace korva {

struct PhonePage {
  std::string colour, alpha;
};

// The page as a browser has it once both files are decoded: premultiplied, as the game makes it. Throws for files
// that are damaged or not of `size`.
Raster DecodeForPhone(const PhonePage& phone, Vec2i size);

// The SSIM of two rasters of one size, over the four channels of their texels: 1 for the same.
double Similarity(const Raster& a, const Raster& b);

// Nothing where the page takes fewer bytes as packed texels, as a small page of few colours may.
std::optional<PhonePage> EncodeForPhone(const Raster& page, std::size_t packedTexels);

}  // namespace korva
