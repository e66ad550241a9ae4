#include "bake/atlas/phone_page.h"

#include <avif/avif.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

#include "engine/core/compression.h"

namespace korva {
namespace {

// Quantizers of AV1 (0 to 63), coarsest first. Flat colour keeps its look at the coarsest; a page of fine grain, such
// as rice, needs the finest. Each page takes the coarsest whose SSIM against the texels, colour and coverage, is at
// least kSharpness.
struct Quantizers {
  int finest, coarsest;
};
constexpr Quantizers kQuantizers[] = {{35, 45}, {30, 40}, {25, 35}, {20, 30}, {10, 20}, {0, 10}};
constexpr double kSharpness = 0.992;
constexpr int kEncoderSpeed = 6;  // Of 0 to 10: 5 takes twice as long for 2% less, 8 takes 20% more.
constexpr int kEncoderThreads = 2;
constexpr int kAlphaCompression = 19;

void Check(avifResult result, const char* what) {
  if (result != AVIF_RESULT_OK) throw std::runtime_error(fmt::format("{}: {}", what, avifResultToString(result)));
}

// Premultiplied texels to the colour they show where they cover anything.
std::string Colour(const Raster& page) {
  std::string rgb(page.pixels.size() * 3, '\0');
  for (std::size_t i = 0; i < page.pixels.size(); ++i) {
    const uint32_t pixel = page.pixels[i], alpha = pixel >> 24;
    for (int channel = 0; channel < 3; ++channel) {
      const uint32_t value = pixel >> (16 - 8 * channel) & 255;
      rgb[3 * i + channel] = static_cast<char>(alpha == 0 ? 0 : std::min(255u, (value * 255 + alpha / 2) / alpha));
    }
  }
  return rgb;
}

std::string EncodeColour(const Raster& page, Quantizers quantizers) {
  using Image = std::unique_ptr<avifImage, decltype(&avifImageDestroy)>;
  using Encoder = std::unique_ptr<avifEncoder, decltype(&avifEncoderDestroy)>;
  const Image image(avifImageCreate(page.width, page.height, 8, AVIF_PIXEL_FORMAT_YUV444), avifImageDestroy);
  image->yuvRange = AVIF_RANGE_FULL;
  image->colorPrimaries = AVIF_COLOR_PRIMARIES_BT709;
  image->transferCharacteristics = AVIF_TRANSFER_CHARACTERISTICS_SRGB;
  image->matrixCoefficients = AVIF_MATRIX_COEFFICIENTS_BT601;
  std::string rgb = Colour(page);
  avifRGBImage source;
  avifRGBImageSetDefaults(&source, image.get());
  source.format = AVIF_RGB_FORMAT_RGB;
  source.pixels = reinterpret_cast<uint8_t*>(rgb.data());
  source.rowBytes = page.width * 3;
  Check(avifImageRGBToYUV(image.get(), &source), "colour");

  const Encoder encoder(avifEncoderCreate(), avifEncoderDestroy);
  encoder->speed = kEncoderSpeed;
  encoder->maxThreads = kEncoderThreads;
  encoder->minQuantizer = quantizers.finest;
  encoder->maxQuantizer = quantizers.coarsest;
  avifRWData output = AVIF_DATA_EMPTY;
  Check(avifEncoderWrite(encoder.get(), image.get(), &output), "AVIF");
  std::string bytes(reinterpret_cast<const char*>(output.data), output.size);
  avifRWDataFree(&output);
  return bytes;
}

}  // namespace

double Similarity(const Raster& a, const Raster& b) {
  // The constants of the usual SSIM, for 8-bit values, over windows of 8 x 8 texels half a window apart.
  constexpr double c1 = 6.5025, c2 = 58.5225;
  constexpr int kWindow = 8, kStep = 4;
  double sum = 0;
  std::size_t windows = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    for (int y = 0; y + kWindow <= a.height; y += kStep) {
      for (int x = 0; x + kWindow <= a.width; x += kStep) {
        double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
        for (int j = y; j < y + kWindow; ++j) {
          for (int i = x; i < x + kWindow; ++i) {
            const double p = a.At(i, j) >> shift & 255, q = b.At(i, j) >> shift & 255;
            sa += p, sb += q, saa += p * p, sbb += q * q, sab += p * q;
          }
        }
        constexpr double n = kWindow * kWindow;
        const double ma = sa / n, mb = sb / n;
        const double va = saa / n - ma * ma, vb = sbb / n - mb * mb, cov = sab / n - ma * mb;
        sum += (2 * ma * mb + c1) * (2 * cov + c2) / ((ma * ma + mb * mb + c1) * (va + vb + c2));
        ++windows;
      }
    }
  }
  return windows ? sum / static_cast<double>(windows) : 1;
}

Raster DecodeForPhone(const PhonePage& phone, Vec2i size) {
  using Decoder = std::unique_ptr<avifDecoder, decltype(&avifDecoderDestroy)>;
  using Image = std::unique_ptr<avifImage, decltype(&avifImageDestroy)>;
  const std::size_t texels = static_cast<std::size_t>(size.x) * size.y;
  const std::string alpha = Decompress(phone.alpha, texels);
  const Decoder decoder(avifDecoderCreate(), avifDecoderDestroy);
  const Image image(avifImageCreateEmpty(), avifImageDestroy);
  const auto* colour = reinterpret_cast<const uint8_t*>(phone.colour.data());
  Check(avifDecoderReadMemory(decoder.get(), image.get(), colour, phone.colour.size()), "AVIF");
  if (alpha.size() != texels || Vec2i(image->width, image->height) != size)
    throw std::runtime_error("the colour and the coverage are not of the page's size");
  std::string rgb(texels * 3, '\0');
  avifRGBImage decoded;
  avifRGBImageSetDefaults(&decoded, image.get());
  decoded.format = AVIF_RGB_FORMAT_RGB;
  decoded.depth = 8;
  decoded.pixels = reinterpret_cast<uint8_t*>(rgb.data());
  decoded.rowBytes = size.x * 3;
  Check(avifImageYUVToRGB(image.get(), &decoded), "colour");
  Raster page(size.x, size.y);
  for (std::size_t i = 0; i < texels; ++i) {
    const uint32_t cover = static_cast<uint8_t>(alpha[i]);
    uint32_t pixel = cover << 24;
    for (int channel = 0; channel < 3; ++channel)
      pixel |= (static_cast<uint8_t>(rgb[3 * i + channel]) * cover + 127) / 255 << (16 - 8 * channel);
    page.pixels[i] = pixel;
  }
  return page;
}

std::optional<PhonePage> EncodeForPhone(const Raster& page, std::size_t packedTexels) {
  std::string alpha(page.pixels.size(), '\0');
  for (std::size_t i = 0; i < page.pixels.size(); ++i) alpha[i] = static_cast<char>(page.pixels[i] >> 24);
  PhonePage phone{.alpha = Compress(alpha, kAlphaCompression)};
  if (phone.alpha.size() >= packedTexels) return std::nullopt;
  for (const Quantizers quantizers : kQuantizers) {
    phone.colour = EncodeColour(page, quantizers);
    if (phone.colour.size() + phone.alpha.size() >= packedTexels) return std::nullopt;
    if (Similarity(page, DecodeForPhone(phone, {page.width, page.height})) >= kSharpness) return phone;
  }
  throw std::runtime_error("its colour does not keep its look even at the finest AVIF");
}

}  // namespace korva
