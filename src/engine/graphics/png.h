// PNG files to and from bitmaps. The file has straight alpha, the bitmap premultiplied.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/texture.h"

namespace korva {

inline constexpr int kLargestPngSide = 4096;

// Safe on any bytes. Gives nothing for a damaged or truncated file, or one with a side above `largestSide`; the size
// is checked before any room is taken for the pixels.
std::optional<Bitmap> DecodePng(std::string_view bytes, int largestSide = kLargestPngSide);

// Throws for an empty bitmap.
std::string EncodePng(const Bitmap& bitmap);

}  // namespace korva
