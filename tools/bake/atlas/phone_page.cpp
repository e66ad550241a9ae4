#include "bake/atlas/phone_page.h"

#include <avif/avif.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/assets/grey_coverage.h"
#include "engine/core/compression.h"
#include "engine/core/toolchain.h"

namespace korva {
namespace {

// Quantizers of AV1 (0 to 63), coarsest first. Flat colour keeps its look at the coarsest; a page of fine grain, such
// as rice, needs the finer ones. Each page takes the coarsest colour whose SSIM against the texels, colour and
// coverage, is at least kSharpness; the rungs are close, since each costs a tenth more bytes or so than the one before.
// Coarser ones still would keep that SSIM on a page of much flat art and ground, but smear its small details.
struct Quantizers {
  int finest, coarsest;
};
constexpr Quantizers kColourQuantizers[] = {{35, 45}, {32, 42}, {30, 40}, {27, 37}, {25, 35}, {22, 32},
                                            {20, 30}, {15, 25}, {10, 20}, {5, 15},  {0, 10}};
// The coverage's edges are sharp and its ground flat: it takes the coarsest of these that keeps it clear and solid.
constexpr Quantizers kGreyQuantizers[] = {{40, 50}, {35, 45}, {30, 40}, {25, 35}, {20, 30},
                                          {15, 25}, {10, 20}, {5, 15},  {0, 10}};
constexpr int kLikelyRung = 1;  // Where most pages keep their look: the search starts there.
constexpr double kSharpness = 0.992;
constexpr double kCloseDrafts = 1.2;  // Drafts of two choices this close may end either way round.
constexpr int kEncoderSpeed = 6;      // Of 0 to 10: 5 takes twice as long for 2% less, 8 takes 20% more.
constexpr int kEncoderThreads = 2;
constexpr int kAlphaCompression = 19;
// A lossy coverage may stray within this many texels of an edge: a point of a phone's screen, of three pixels.
constexpr int kEdgeReach = 3;
// The colour under no coverage takes the mean of the art in a block about it, of this many texels a side or, where
// that holds none, of the next larger block.
constexpr int kFillBlock = 8;

void Check(avifResult result, const char* what) {
  if (result != AVIF_RESULT_OK) throw std::runtime_error(fmt::format("{}: {}", what, avifResultToString(result)));
}

using Image = std::unique_ptr<avifImage, decltype(&avifImageDestroy)>;

Image NewImage(int width, int height, avifPixelFormat format) {
  Image image(avifImageCreate(width, height, 8, format), avifImageDestroy);
  image->yuvRange = AVIF_RANGE_FULL;
  image->colorPrimaries = AVIF_COLOR_PRIMARIES_BT709;
  image->transferCharacteristics = AVIF_TRANSFER_CHARACTERISTICS_SRGB;
  image->matrixCoefficients = AVIF_MATRIX_COEFFICIENTS_BT601;
  return image;
}

// Cartoon art is what AV1 calls screen content: flat colours, which it codes as palettes, and repeats, which it copies
// within the picture. The encoder guesses as much from the picture, and guesses wrong for some pages; so it is told.
// The coverage gains nothing by copying, and strays from its edges the further when it does.
std::string Encode(const avifImage& image, Quantizers quantizers, bool copiesWithin) {
  using Encoder = std::unique_ptr<avifEncoder, decltype(&avifEncoderDestroy)>;
  const Encoder encoder(avifEncoderCreate(), avifEncoderDestroy);
  encoder->codecChoice = AVIF_CODEC_CHOICE_AOM;
  encoder->speed = kEncoderSpeed;
  encoder->maxThreads = kEncoderThreads;
  encoder->minQuantizer = quantizers.finest;
  encoder->maxQuantizer = quantizers.coarsest;
  avifEncoderSetCodecSpecificOption(encoder.get(), "tune-content", "screen");
  if (!copiesWithin) avifEncoderSetCodecSpecificOption(encoder.get(), "enable-intrabc", "0");
  avifRWData output = AVIF_DATA_EMPTY;
  Check(avifEncoderWrite(encoder.get(), &image, &output), "AVIF");
  std::string bytes(reinterpret_cast<const char*>(output.data), output.size);
  avifRWDataFree(&output);
  return bytes;
}

std::string EncodeColour(const Raster& page, const std::string& colour, Quantizers quantizers, bool copiesWithin) {
  const Image image = NewImage(page.width, page.height, AVIF_PIXEL_FORMAT_YUV444);
  avifRGBImage source;
  avifRGBImageSetDefaults(&source, image.get());
  source.format = AVIF_RGB_FORMAT_RGB;
  source.pixels = reinterpret_cast<uint8_t*>(const_cast<char*>(colour.data()));
  source.rowBytes = page.width * 3;
  Check(avifImageRGBToYUV(image.get(), &source), "colour");
  return Encode(*image, quantizers, copiesWithin);
}

std::string EncodeGrey(const Raster& page, const std::string& alpha, Quantizers quantizers) {
  const Image image = NewImage(page.width, page.height, AVIF_PIXEL_FORMAT_YUV400);
  avifImageAllocatePlanes(image.get(), AVIF_PLANES_YUV);
  for (int y = 0; y < page.height; ++y) {
    std::copy_n(&alpha[static_cast<std::size_t>(y) * page.width], page.width,
                image->yuvPlanes[AVIF_CHAN_Y] + static_cast<std::size_t>(y) * image->yuvRowBytes[AVIF_CHAN_Y]);
  }
  return Encode(*image, quantizers, false);
}

// RGB, 3 bytes a texel, as a browser draws the picture; a grey one gives its value in each.
std::string DecodeAvif(const std::string& bytes, Vec2i size) {
  using Decoder = std::unique_ptr<avifDecoder, decltype(&avifDecoderDestroy)>;
  const Decoder decoder(avifDecoderCreate(), avifDecoderDestroy);
  const Image image(avifImageCreateEmpty(), avifImageDestroy);
  Check(avifDecoderReadMemory(decoder.get(), image.get(), reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
        "AVIF");
  if (Vec2i(image->width, image->height) != size) throw std::runtime_error("a picture is not of the page's size");
  std::string rgb(static_cast<std::size_t>(size.x) * size.y * 3, '\0');
  avifRGBImage decoded;
  avifRGBImageSetDefaults(&decoded, image.get());
  decoded.format = AVIF_RGB_FORMAT_RGB;
  decoded.depth = 8;
  decoded.pixels = reinterpret_cast<uint8_t*>(rgb.data());
  decoded.rowBytes = size.x * 3;
  Check(avifImageYUVToRGB(image.get(), &decoded), "colour");
  return rgb;
}

std::string AlphaOf(const Raster& page) {
  std::string alpha(page.pixels.size(), '\0');
  for (std::size_t i = 0; i < page.pixels.size(); ++i) alpha[i] = static_cast<char>(page.pixels[i] >> 24);
  return alpha;
}

// Where `mask` holds within `reach` texels, across or along.
std::vector<bool> Near(const std::vector<bool>& mask, int width, int height, int reach) {
  std::vector<bool> across(mask.size()), near(mask.size());
  const auto spread = [reach](auto at, int length, auto put) {
    int last = -reach - 1;  // The last place where the mask holds, ahead by `reach`.
    for (int i = 0; i < length + reach; ++i) {
      if (i < length && at(i)) last = i;
      if (i >= reach) put(i - reach, i - last <= 2 * reach);
    }
  };
  for (int y = 0; y < height; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * width;
    spread([&](int x) { return mask[row + x]; }, width, [&](int x, bool is) { across[row + x] = is; });
  }
  for (int x = 0; x < width; ++x) {
    spread([&](int y) { return across[static_cast<std::size_t>(y) * width + x]; }, height,
           [&](int y, bool is) { near[static_cast<std::size_t>(y) * width + x] = is; });
  }
  return near;
}

// Whether a lossy coverage, snapped as the game snaps it, is exact wherever the page is clear or solid farther than
// kEdgeReach texels from anything else: a texel astray there would show as a halo about a picture or a seam in it.
bool KeepsClearAndSolid(const std::string& alpha, const std::string& rgb, const std::vector<bool>& nearCover,
                        const std::vector<bool>& nearHole) {
  for (std::size_t i = 0; i < alpha.size(); ++i) {
    const auto truth = static_cast<uint8_t>(alpha[i]), decoded = SnappedCoverage(static_cast<uint8_t>(rgb[3 * i]));
    if (truth == 0 && !nearCover[i] && decoded != 0) return false;
    if (truth == 255 && !nearHole[i] && decoded != 255) return false;
  }
  return true;
}

// The coarsest grey AVIF that keeps the coverage clear and solid, if one takes fewer than `exact` bytes.
std::optional<std::string> GreyAlpha(const Raster& page, const std::string& alpha, std::size_t exact) {
  std::vector<bool> covers(alpha.size()), holes(alpha.size());
  for (std::size_t i = 0; i < alpha.size(); ++i) covers[i] = alpha[i] != 0, holes[i] = alpha[i] != '\xff';
  const std::vector<bool> nearCover = Near(covers, page.width, page.height, kEdgeReach);
  const std::vector<bool> nearHole = Near(holes, page.width, page.height, kEdgeReach);
  // Halving the rungs: a coarser one strays further.
  std::optional<std::string> found;
  int coarse = 0, fine = std::ssize(kGreyQuantizers) - 1;
  while (coarse <= fine) {
    const int middle = (coarse + fine) / 2;
    std::string grey = EncodeGrey(page, alpha, kGreyQuantizers[middle]);
    if (grey.size() >= exact) {
      fine = middle - 1;  // A finer one only takes more.
    } else if (KeepsClearAndSolid(alpha, DecodeAvif(grey, {page.width, page.height}), nearCover, nearHole)) {
      found = std::move(grey);
      fine = middle - 1;
    } else {
      coarse = middle + 1;
    }
  }
  return found;
}

// The colour premultiplied by the coverage: bytes of its own, or the first channel of each texel of a grey picture.
Raster Compose(const std::string& rgb, const std::string& alpha, bool isGreyAlpha, Vec2i size) {
  Raster page(size.x, size.y);
  for (std::size_t i = 0; i < page.pixels.size(); ++i) {
    const uint8_t decoded = isGreyAlpha ? static_cast<uint8_t>(alpha[3 * i]) : static_cast<uint8_t>(alpha[i]);
    const uint32_t cover = isGreyAlpha ? SnappedCoverage(decoded) : decoded;
    uint32_t pixel = cover << 24;
    for (int channel = 0; channel < 3; ++channel)
      pixel |= (static_cast<uint8_t>(rgb[3 * i + channel]) * cover + 127) / 255 << (16 - 8 * channel);
    page.pixels[i] = pixel;
  }
  return page;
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

std::string ColourOf(const Raster& page) {
  std::string rgb(page.pixels.size() * 3, '\0');
  for (std::size_t i = 0; i < page.pixels.size(); ++i) {
    const uint32_t pixel = page.pixels[i], alpha = pixel >> 24;
    for (int channel = 0; channel < 3; ++channel) {
      const uint32_t value = pixel >> (16 - 8 * channel) & 255;
      rgb[3 * i + channel] = static_cast<char>(alpha == 0 ? 0 : std::min(255u, (value * 255 + alpha / 2) / alpha));
    }
  }
  // Blocks of kFillBlock texels, then of twice as many a side, and so on up to one block: each with the sums of its
  // premultiplied colour and of its coverage.
  struct Blocks {
    int width, height;
    std::vector<std::array<uint64_t, 4>> sums;  // Red, green, blue, coverage.
    std::vector<std::array<uint8_t, 3>> colour;
  };
  std::vector<Blocks> levels;
  const auto blocks = [](int width, int height, int side) {
    const int across = (width + side - 1) / side, down = (height + side - 1) / side;
    return Blocks{across, down, std::vector<std::array<uint64_t, 4>>(std::size_t(across) * down), {}};
  };
  levels.push_back(blocks(page.width, page.height, kFillBlock));
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      auto& sums = levels[0].sums[std::size_t(y / kFillBlock) * levels[0].width + x / kFillBlock];
      const uint32_t pixel = page.At(x, y);
      for (int channel = 0; const int shift : {16, 8, 0, 24}) sums[channel++] += pixel >> shift & 255;
    }
  }
  while (levels.back().width > 1 || levels.back().height > 1) {
    const Blocks& finer = levels.back();
    Blocks coarser = blocks(finer.width, finer.height, 2);
    for (int y = 0; y < finer.height; ++y) {
      for (int x = 0; x < finer.width; ++x) {
        auto& sums = coarser.sums[std::size_t(y / 2) * coarser.width + x / 2];
        for (int channel = 0; channel < 4; ++channel)
          sums[channel] += finer.sums[std::size_t(y) * finer.width + x][channel];
      }
    }
    levels.push_back(std::move(coarser));
  }
  // From the whole page down: a block that covers nothing takes the colour of the block that holds it.
  for (std::size_t level = levels.size(); level-- > 0;) {
    Blocks& here = levels[level];
    here.colour.resize(here.sums.size());
    for (int y = 0; y < here.height; ++y) {
      for (int x = 0; x < here.width; ++x) {
        const std::size_t i = std::size_t(y) * here.width + x;
        const auto& sums = here.sums[i];
        if (sums[3] == 0) {
          if (level + 1 < levels.size())
            here.colour[i] = levels[level + 1].colour[std::size_t(y / 2) * levels[level + 1].width + x / 2];
          continue;
        }
        for (int channel = 0; channel < 3; ++channel)
          here.colour[i][channel] =
              static_cast<uint8_t>(std::min<uint64_t>(255, (sums[channel] * 255 + sums[3] / 2) / sums[3]));
      }
    }
  }
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) {
      if (page.At(x, y) >> 24) continue;
      const auto& colour = levels[0].colour[std::size_t(y / kFillBlock) * levels[0].width + x / kFillBlock];
      std::copy_n(colour.begin(), 3, &rgb[(std::size_t(y) * page.width + x) * 3]);
    }
  }
  return rgb;
}

Raster DecodeForPhone(const PhonePage& phone, Vec2i size) {
  const std::size_t texels = static_cast<std::size_t>(size.x) * size.y;
  const std::string alpha = phone.isGreyAlpha ? DecodeAvif(phone.alpha, size) : Decompress(phone.alpha, texels);
  if (alpha.size() != (phone.isGreyAlpha ? 3 : 1) * texels)
    throw std::runtime_error("the coverage is not of the page's size");
  return Compose(DecodeAvif(phone.colour, size), alpha, phone.isGreyAlpha, size);
}

std::optional<PhonePage> EncodeForPhone(const Raster& page, std::size_t packedTexels) {
  const Vec2i size(page.width, page.height);
  const std::string alpha = AlphaOf(page);
  // The coverage's forms, the fewer bytes first, each with its decoded bytes.
  struct Coverage {
    std::string bytes, decoded;
    bool isGrey;
  };
  std::vector<Coverage> coverages;
  std::string exact = Compress(alpha, kAlphaCompression);
  if (exact.size() >= packedTexels) return std::nullopt;
  if (auto grey = GreyAlpha(page, alpha, exact.size())) {
    std::string decoded = DecodeAvif(*grey, size);
    coverages.push_back({std::move(*grey), std::move(decoded), true});
  }
  coverages.push_back({std::move(exact), alpha, false});

  // Each rung of the colour is tried once, against each coverage: first as a draft that copies nothing within the
  // picture, three times as quick for a tenth more bytes, and with the final picture's look to a thousandth of SSIM.
  struct Trial {
    std::string avif;
    std::vector<bool> keepsLook;  // By coverage.
  };
  std::map<std::pair<int, bool>, Trial> trials;
  const std::string colour = ColourOf(page);
  const auto trial = [&](int rung, bool isFinal) -> const Trial& {
    if (auto found = trials.find({rung, isFinal}); found != trials.end()) return found->second;
    Trial& made = trials[{rung, isFinal}];
    made.avif = EncodeColour(page, colour, kColourQuantizers[rung], isFinal);
    const std::string rgb = DecodeAvif(made.avif, size);
    for (const Coverage& coverage : coverages) {
      made.keepsLook.push_back(Similarity(page, Compose(rgb, coverage.decoded, coverage.isGrey, size)) >= kSharpness);
    }
    return made;
  };

  // For each coverage, the coarsest draft that keeps the look with it, walking from `from`: most pages keep theirs
  // within a rung or two of kLikelyRung, and each rung tried costs an encoding.
  const auto coarsest = [&](std::size_t coverage, int from) -> std::optional<int> {
    int rung = from;
    while (rung < std::ssize(kColourQuantizers) && !trial(rung, false).keepsLook[coverage]) ++rung;
    if (rung == std::ssize(kColourQuantizers)) return std::nullopt;
    while (rung > 0 && trial(rung - 1, false).keepsLook[coverage]) --rung;
    return rung;
  };
  struct Choice {
    int rung;
    std::size_t coverage, bytes;
  };
  std::vector<Choice> choices;
  for (std::size_t coverage = 0; coverage < coverages.size(); ++coverage) {
    if (const auto rung = coarsest(coverage, choices.empty() ? kLikelyRung : choices.front().rung))
      choices.push_back({*rung, coverage, trial(*rung, false).avif.size() + coverages[coverage].bytes.size()});
  }

  // The final picture, at the chosen rung or, should copying lose the look there, at the next that keeps it. Copying
  // saves more on some pages than on others, so where the drafts come close, each choice is made and weighed. Even the
  // finest colour loses the look of a page of pure, saturated colours, whose 8-bit YUV strays from 0 or 255 by a step:
  // such a page keeps its texels.
  ranges::sort(choices, {}, &Choice::bytes);
  std::optional<PhonePage> best;
  const auto bytes = [](const PhonePage& phone) { return phone.colour.size() + phone.alpha.size(); };
  for (const Choice& choice : choices) {
    if (choice.bytes > choices.front().bytes * kCloseDrafts) break;
    const Coverage& coverage = coverages[choice.coverage];
    for (int rung = choice.rung; rung < std::ssize(kColourQuantizers); ++rung) {
      const Trial& made = trial(rung, true);
      if (!made.keepsLook[choice.coverage]) continue;
      if (!best || made.avif.size() + coverage.bytes.size() < bytes(*best))
        best = PhonePage{made.avif, coverage.bytes, coverage.isGrey};
      break;
    }
  }
  if (!best || bytes(*best) >= packedTexels) return std::nullopt;
  return best;
}

}  // namespace korva
