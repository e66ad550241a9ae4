/*
 * Draws small pages with cairo and checks that their phone form keeps the look, the coverage and
 * the colour in fewer bytes. The drawing helpers return finished rasters, which go through
 * EncodeForPhone and DecodeForPhone and are then compared with the page by Similarity and texel by
 * texel. The packed size of the raw texels is the budget given to the encoder, and a page that
 * does better as texels must come back with no phone form.
 */
#include "bake/atlas/phone_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/compression.h"

namespace korva {
namespace {

using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

// A few outlined discs and a shaded band on a transparent ground, drawn as the bake draws its pictures.
Raster Drawing(int width, int height) {
  Raster raster(width, height);
  const CairoContext cr = DrawOn(raster);
  for (int i = 0; i < 12; ++i) {
    // The remainder binds before the sum, so the centres wrap round the page: at a height of 384,
    // disc 7 has 50 + 371 % 324 = 97 for its y.
    cairo_arc(cr.get(), 40 + 37 * i % width, 50 + 53 * i % (height - 60), 12 + 3 * i, 0, 2 * std::numbers::pi);
    cairo_set_source_rgba(cr.get(), 0.1 * (i % 10), 0.8 - 0.05 * i, 0.3 + 0.05 * i, i % 3 ? 1 : 0.6);
    // Keeps the path, so that the stroke below outlines the same disc; the stroke then clears it
    // for the next one.
    cairo_fill_preserve(cr.get());
    cairo_set_source_rgb(cr.get(), 0.36, 0.23, 0.23);
    cairo_set_line_width(cr.get(), 4);
    cairo_stroke(cr.get());
  }
  const Pattern shade(cairo_pattern_create_linear(0, 0, width, 0), cairo_pattern_destroy);
  cairo_pattern_add_color_stop_rgba(shade.get(), 0, 1, 0.8, 0.2, 0.2);
  cairo_pattern_add_color_stop_rgba(shade.get(), 1, 0.2, 0.4, 1, 0.9);
  cairo_set_source(cr.get(), shade.get());
  cairo_rectangle(cr.get(), 0, height - 40, width, 30);
  cairo_fill(cr.get());
  // Completes pending cairo drawing before the pixels are read directly.
  cairo_surface_flush(cairo_get_target(cr.get()));
  return raster;
}

// Soft glows that fade out to nothing, as an aura's: a lossy coverage would cut off their faint rims.
Raster Glows(int width, int height) {
  Raster raster(width, height);
  const CairoContext cr = DrawOn(raster);
  for (int i = 0; i < 3; ++i) {
    // On a page of 480 by 200 the centres are at 80, 240 and 400 with a radius of 80, so the glows
    // touch but do not overlap.
    const double x = width * (i + 0.5) / 3, y = height / 2.0, radius = height / 2.5;
    const Pattern glow(cairo_pattern_create_radial(x, y, 0, x, y, radius), cairo_pattern_destroy);
    cairo_pattern_add_color_stop_rgba(glow.get(), 0, 1, 0.9, 0.5, 0.9);
    // The same colour as at the centre, so that the coverage alone fades.
    cairo_pattern_add_color_stop_rgba(glow.get(), 1, 1, 0.9, 0.5, 0);
    cairo_set_source(cr.get(), glow.get());
    cairo_arc(cr.get(), x, y, radius, 0, 2 * std::numbers::pi);
    cairo_fill(cr.get());
  }
  cairo_surface_flush(cairo_get_target(cr.get()));
  return raster;
}

// The bytes that the page takes as compressed raw texels, at four bytes a texel before
// compression.
std::size_t Packed(const Raster& raster) {
  return Compress({reinterpret_cast<const char*>(raster.pixels.data()), raster.pixels.size() * 4}, 19).size();
}

uint32_t AlphaAt(const Raster& raster, int x, int y) { return raster.At(x, y) >> 24; }

// Whether any texel within `reach` of (x, y), across or along, has a coverage other than `value`.
bool IsNear(const Raster& raster, int x, int y, int reach, uint32_t value) {
  // The window is cut off at the page's borders: at (0, 0) with a reach of 3 it is 4 by 4 texels.
  for (int j = std::max(0, y - reach); j <= std::min(raster.height - 1, y + reach); ++j) {
    for (int i = std::max(0, x - reach); i <= std::min(raster.width - 1, x + reach); ++i) {
      if (AlphaAt(raster, i, j) != value) return true;
    }
  }
  return false;
}

TEST(PhonePage, KeepsTheLookInFewerBytesAndTheGroundClearAndTheInsidesSolid) {
  const struct {
    const char* name;
    Raster page;
    bool isGreyAlpha;
  } cases[] = {{"outlined discs", Drawing(512, 384), true}, {"soft glows", Glows(480, 200), false}};
  for (const auto& [name, page, isGreyAlpha] : cases) {
    SCOPED_TRACE(name);
    const auto phone = EncodeForPhone(page, Packed(page));
    ASSERT_TRUE(phone);
    EXPECT_EQ(phone->isGreyAlpha, isGreyAlpha);
    EXPECT_LT(phone->colour.size() + phone->alpha.size(), Packed(page));
    const Raster back = DecodeForPhone(*phone, {page.width, page.height});
    EXPECT_GE(Similarity(page, back), 0.992);
    // A lossy coverage strays only near an edge, never where the page is clear or solid three texels beyond one.
    int astray = 0;
    for (int y = 0; y < page.height; ++y) {
      for (int x = 0; x < page.width; ++x) {
        const uint32_t truth = AlphaAt(page, x, y), decoded = AlphaAt(back, x, y);
        if (decoded == truth) continue;
        ++astray;
        // Texels of partial coverage lie on an edge already and may stray freely. A clear or solid
        // one may stray only if the page itself has another coverage within three texels.
        if (truth == 0 || truth == 255) {
          ASSERT_TRUE(IsNear(page, x, y, 3, truth)) << "coverage " << decoded << " at " << x << ", " << y;
        }
      }
    }
    // The discs must come back with some coverage changed and the glows with none, which ties
    // isGreyAlpha to the lossy form.
    EXPECT_EQ(astray > 0, isGreyAlpha) << astray << " texels astray";
    // The caller supplies the size, and a wrong one, such as 256 for the discs' width of 512, must
    // be refused and not decoded.
    EXPECT_THROW(DecodeForPhone(*phone, {page.width / 2, page.height}), std::runtime_error);
    PhonePage damaged = *phone;
    damaged.alpha.resize(damaged.alpha.size() / 2);
    EXPECT_THROW(DecodeForPhone(damaged, {page.width, page.height}), std::runtime_error);
  }
}

TEST(PhonePage, SimilarityIsOneForTheSameAndLowForAShiftedPage) {
  const Raster drawing = Drawing(512, 384);
  EXPECT_EQ(Similarity(drawing, drawing), 1);
  Raster shifted(drawing.width, drawing.height);
  for (int y = 0; y < drawing.height; ++y) {
    // Starts at 3 to keep x - 3 on the page; the drawing's last three columns fall off.
    for (int x = 3; x < drawing.width; ++x) shifted.At(x, y) = drawing.At(x - 3, y);
  }
  EXPECT_LT(Similarity(drawing, shifted), 0.95);
}

// Under no coverage the colour is that of the art about it, never black, so that the AVIF spends nothing on an edge
// between them; where there is coverage it is the art's own.
TEST(PhonePage, TheColourUnderNoCoverageIsTheArtsAboutIt) {
  Raster page(256, 128);
  const CairoContext cr = DrawOn(page);
  cairo_set_source_rgba(cr.get(), 0.9, 0.2, 0.1, 0.8);
  cairo_arc(cr.get(), 50, 64, 30, 0, 2 * std::numbers::pi);
  cairo_fill(cr.get());
  cairo_set_source_rgb(cr.get(), 0.1, 0.3, 0.9);
  // The half-pixel offset leaves the square's border texels partly covered, so that its edge is
  // soft as the disc's is.
  cairo_rectangle(cr.get(), 170.5, 30.5, 60, 60);
  cairo_fill(cr.get());
  cairo_surface_flush(cairo_get_target(cr.get()));
  const std::string colour = ColourOf(page);
  const auto rgbAt = [&](int x, int y) {
    // Three bytes a texel in rows without padding: (50, 64) begins at (64 * 256 + 50) * 3 = 49302.
    const auto* texel = reinterpret_cast<const uint8_t*>(&colour[(std::size_t(y) * page.width + x) * 3]);
    return std::array<int, 3>{texel[0], texel[1], texel[2]};
  };
  const auto near = [](std::array<int, 3> a, std::array<int, 3> b) {
    for (int channel = 0; channel < 3; ++channel) {
      if (std::abs(a[channel] - b[channel]) > 2) return false;
    }
    return true;
  };
  // The source colours times 255, rounded: 0.9 gives 230, 0.2 gives 51 and 0.3 gives 77. The
  // disc's opacity of 0.8 must not darken its red.
  const std::array red{230, 51, 26}, blue{26, 77, 230};
  EXPECT_TRUE(near(rgbAt(50, 64), red));
  EXPECT_TRUE(near(rgbAt(200, 60), blue));
  // Walks down column 50 to the first covered texel. The column must cross the disc, or the walk
  // would leave the page. Full coverage in the disc is 0.8 * 255 = 204, so a value below 200 is a
  // partly covered rim.
  int rim = 0;
  while (AlphaAt(page, 50, rim) == 0) ++rim;
  ASSERT_LT(AlphaAt(page, 50, rim), 200u);
  EXPECT_TRUE(near(rgbAt(50, rim), red)) << "at the rim, where the coverage is partial";
  EXPECT_TRUE(near(rgbAt(50, rim - 1), red)) << "just outside the disc";
  EXPECT_TRUE(near(rgbAt(82, 64), red));
  EXPECT_TRUE(near(rgbAt(168, 60), blue)) << "just outside the square";
  EXPECT_TRUE(near(rgbAt(233, 95), blue));
  for (int y = 0; y < page.height; ++y) {
    for (int x = 0; x < page.width; ++x) ASSERT_NE(rgbAt(x, y), (std::array{0, 0, 0})) << x << ", " << y;
  }
}

// A page of one colour, or one with nothing on it, compresses to so little that the encoder must
// decline it.
TEST(PhonePage, APageThatPacksSmallerAsTexelsStaysSo) {
  Raster flat(256, 256);
  ranges::fill(flat.pixels, 0xFF336699);
  EXPECT_FALSE(EncodeForPhone(flat, Packed(flat)));
  EXPECT_FALSE(EncodeForPhone(Raster(64, 64), Packed(Raster(64, 64))));
}

}  // namespace
}  // namespace korva
