/*
 * Encodes small bitmaps to PNG and back, and feeds the decoder input that it must turn down.
 */
#include "engine/graphics/png.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

// The second pixel is half transparent, so its colours must survive being divided by alpha and
// multiplied again.
const Bitmap kSample{{2, 2}, {255, 0, 0, 255, 0, 64, 128, 128, 0, 0, 0, 0, 1, 2, 3, 255}};

TEST(Png, PremultipliedPixelsSurviveTheRoundTrip) {
  const auto decoded = DecodePng(EncodePng(kSample));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->size, kSample.size);
  EXPECT_EQ(decoded->pixels, kSample.pixels);
}

TEST(Png, TurnsDownWhatIsTruncatedTooLargeOrNoPng) {
  const std::string file = EncodePng(kSample);
  // A chunk's four length bytes stand before its name, so this is where the last chunk begins.
  const std::size_t endOfPixels = file.find("IEND") - 4;
  for (std::size_t length = 0; length < endOfPixels; ++length)
    EXPECT_FALSE(DecodePng(file.substr(0, length))) << length;
  EXPECT_FALSE(DecodePng(EncodePng(Bitmap::Transparent({1, kLargestPngSide + 1}))));
  EXPECT_FALSE(DecodePng("<html>Not found</html>"));
}

}  // namespace
}  // namespace korva
