// What the UI's components put into pixels, in a window of 540 x 960 on black.
#include "engine/core/toolchain.h"
#include "engine/graphics/graphics.h"
#include "engine/text/glyph_cache.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_line_renderer.h"
#include "platform/offscreen_device.h"
#include "support/ui_test.h"

namespace korva {
namespace {

// Draws single UI components on an offscreen device and checks them by one pixel, by a whole
// colour channel or by the count of glyph pictures. RgbAt and Channel each take a new screenshot,
// so a property changed just before is already in it. Labels have green letters and a red outline,
// which lets channel 1 speak for the letters and channel 0 for the outline.
class UiDrawingTest : public UiTest {
 protected:
  static constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0};

  UiDrawingTest() { Graphics::Open(MakeOffscreenDevice); }

  static std::uint32_t RgbAt(Vec2 point) {
    const Bitmap shot = Graphics::Screenshot();
    const Vec2i pixel = Screen::ToWindow(OnScreen(point));
    const std::uint8_t* const rgb = &shot.pixels[4 * (pixel.y * shot.size.x + pixel.x)];
    // Packed as 0xRRGGBB without alpha, so black is 0.
    return rgb[0] << 16 | rgb[1] << 8 | rgb[2];
  }
  static std::vector<std::uint8_t> Channel(int channel) {
    const Bitmap shot = Graphics::Screenshot();
    std::vector<std::uint8_t> values;
    for (std::size_t i = channel; i < shot.pixels.size(); i += 4) values.push_back(shot.pixels[i]);
    return values;
  }
  Ref<Text> Label() {
    const auto label = Box("Label", {0, 0}, {0, 0})->Add<Text>();
    label->text = "Go Live";
    label->style = {80, kGreen, kRed, 20};
    return label;
  }
};

TEST_F(UiDrawingTest, OutlinesNeverCoverLettersAndTextIsAsSharpBetweenPixels) {
  const auto label = Label();
  label->style.outlineColor = kClear;
  const auto letters = Channel(1);
  ASSERT_GT(ranges::count(letters, 255), 500);
  label->style.outlineColor = kRed;
  // Any outline lying over a letter, even over its soft edge, would take green away there.
  EXPECT_TRUE(Channel(1) == letters);
  EXPECT_GT(ranges::count(Channel(0), 255), 2000);
  label->object()->anchoredPosition = {0.7f, 1.1f, 0};
  // A shift by parts of a pixel must not blur: as many pixels as before are fully green.
  EXPECT_EQ(ranges::count(Channel(1), 255), ranges::count(letters, 255));
}

TEST_F(UiDrawingTest, TextIsRasterisedWhenItsScaleSettlesAndNotWhileItChanges) {
  const auto label = Label();
  const auto drawAt = [&](float scale) {
    label->object()->SetScale(scale);
    Step();
    Graphics::Screenshot();
    return GlyphCache::PictureCount();
  };
  const int atRest = drawAt(1);
  // The scale differs from the frame before in each round, so no new glyph pictures may be made.
  for (float scale = 0.7f; scale < 1.2f; scale += 0.05f) EXPECT_EQ(drawAt(scale), atRest);
  drawAt(1.1f);
  // The second frame at the same scale is the one that counts as settled.
  EXPECT_GT(drawAt(1.1f), atRest);
}

TEST_F(UiDrawingTest, NothingIsDrawnBehindABackdropUnlessItIsFaded) {
  const auto square = [&](float x) {
    const auto image = Box("Square", {x, 0}, {100, 100})->Add<RawImage>();
    image->texture = std::make_shared<Texture>(Bitmap{{1, 1}, {255, 0, 0, 255}});
    return image;
  };
  square(-200);
  const auto backdrop = square(0);
  square(200);
  backdrop->isBackdrop = true;
  // The backdrop does not reach this square, so black here means that it was not drawn at all,
  // rather than covered.
  EXPECT_EQ(RgbAt({-200, 0}), 0);
  EXPECT_EQ(RgbAt({0, 0}), 0xFF0000);
  EXPECT_EQ(RgbAt({200, 0}), 0xFF0000);
  // Now it can be seen through, so what lies behind is needed again.
  backdrop->color.a = 0.9f;
  EXPECT_EQ(RgbAt({-200, 0}), 0xFF0000);
}

TEST_F(UiDrawingTest, ARawImageScrollsRoundAndALineHasRoundCorners) {
  const auto image = Box("Image", {0, 500}, {400, 100})->Add<RawImage>();
  image->texture = std::make_shared<Texture>(Bitmap{{2, 1}, {255, 0, 0, 255, 0, 255, 0, 255}});
  // One whole repeat, shifted by half and below zero. At -50 of a width of 400, u is -2.5 + 150 /
  // 400 = -2.125, which wraps to 0.875, the green half.
  image->uvRect = {{-2.5f, 0}, {-1.5f, 1}};
  EXPECT_EQ(RgbAt({-50, 500}), 0x00FF00);
  EXPECT_EQ(RgbAt({50, 500}), 0xFF0000);

  const auto line = Box("Line", {0, 0}, {0, 0})->Add<UILineRenderer>();
  // The corner is given twice, and must still be rounded with the radius 50: (30, 30) is 42 away
  // from it and white, (42, 42) is 59 away and black.
  line->points = {{-200, 0}, {0, 0}, {0, 0}, {0, -200}};
  line->thickness = 100;
  EXPECT_EQ(RgbAt({30, 30}), 0xFFFFFF);
  EXPECT_EQ(RgbAt({42, 42}), 0);
  EXPECT_EQ(RgbAt({0, -240}), 0xFFFFFF);
}

}  // namespace
}  // namespace korva
