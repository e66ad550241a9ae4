// The form in which a phone's browser gets an atlas page: the colour as an AVIF, which the browser decodes itself, off
// its main thread, and the coverage (alpha) as a grey AVIF too or, where that is no smaller or would not keep the page
// clear and solid where it is so, as zstd-compressed bytes, exact. The two are chosen together, as the fewest bytes
// that keep the page's look.
#pragma once

#include <optional>
#include <string>

#include "bake/art/raster.h"
#include "engine/core/math.h"

namespace korva {

struct PhonePage {
  std::string colour, alpha;
  bool isGreyAlpha = false;  // A grey AVIF, lossy; otherwise zstd, exact.
};

// The page as a browser has it once both files are decoded: premultiplied, as the game makes it. Throws for files
// that are damaged or not of `size`.
Raster DecodeForPhone(const PhonePage& phone, Vec2i size);

// The SSIM of two rasters of one size, over the four channels of their texels: 1 for the same.
double Similarity(const Raster& a, const Raster& b);

// The colour that the page shows, 3 bytes a texel. Under no coverage it shows nothing, so there each texel takes the
// colour of the art about it: flat, and near what it borders, which costs the colour's AVIF the fewest bits.
std::string ColourOf(const Raster& page);

// Nothing where the page takes fewer bytes as packed texels, or where no AVIF keeps its look: as a small page of a few
// flat colours may.
std::optional<PhonePage> EncodeForPhone(const Raster& page, std::size_t packedTexels);

}  // namespace korva
