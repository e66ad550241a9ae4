/*
 * Reads and writes PNG through libpng's simplified interface, changing between straight and
 * premultiplied alpha on the way. Decoding reports failure with an empty result, encoding with an
 * exception.
 */
#include "engine/graphics/png.h"

#include <png.h>

#include <stdexcept>

namespace korva {
namespace {

// libpng wants the struct zeroed and its version set before the first call. The destructor frees
// libpng's state on every way out, and a copy would free it twice.
struct PngImage : png_image {
  PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
  PngImage(const PngImage&) = delete;
  ~PngImage() { png_image_free(this); }
};

// Replaces each colour byte by `convert(colour, alpha)`, which opaque pixels do not need.
template <class Convert>
void ConvertColors(TexelBytes& pixels, Convert&& convert) {
  for (std::size_t pixel = 0; pixel + 3 < pixels.size(); pixel += 4) {
    const int alpha = pixels[pixel + 3];
    if (alpha == 255) continue;
    for (std::size_t i = pixel; i < pixel + 3; ++i) pixels[i] = static_cast<std::uint8_t>(convert(pixels[i], alpha));
  }
}

}  // namespace

std::optional<Bitmap> DecodePng(std::string_view bytes, int largestSide) {
  PngImage image;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  if (std::max(image.width, image.height) > static_cast<png_uint_32>(largestSide)) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  // Takes 16-bit files that do not state their encoding as sRGB rather than linear.
  image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  Bitmap bitmap = Bitmap::Transparent(Vec2i(image.width, image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
  // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 100.
  ConvertColors(bitmap.pixels, [](int color, int alpha) { return (color * alpha + 127) / 255; });
  return bitmap;
}

std::string EncodePng(const Bitmap& bitmap) {
  // Widened before multiplying, so that large sides do not overflow an int.
  if (bitmap.pixels.empty() || std::ssize(bitmap.pixels) != std::ptrdiff_t{4} * bitmap.size.x * bitmap.size.y) {
    throw std::invalid_argument("Cannot encode a PNG: the bitmap is empty or not of its size");
  }
  TexelBytes straight = bitmap.pixels;
  // Alpha 0 has no colour to recover and must not be divided by; the cap catches colours above
  // their alpha. Rounding can cost a step: 100 at alpha 128 comes back as 199, not 200.
  ConvertColors(straight,
                [](int color, int alpha) { return alpha ? std::min(255, (color * 255 + alpha / 2) / alpha) : 0; });
  PngImage image;
  image.width = bitmap.size.x;
  image.height = bitmap.size.y;
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // An upper bound for the buffer; writing sets `size` to the bytes used, and the rest is cut off
  // below.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, straight.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("Cannot encode a PNG: ") + image.message);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace korva
