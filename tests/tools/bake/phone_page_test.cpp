#include "bake/atlas/phone_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/compression.h"

namespace korva {
namespace {

// A few outlined discs and a shaded band on a transparent ground, drawn as the bake draws its pictures.
Raster Drawing(int width, int height) {
  Raster raster(width, height);
  const CairoSurface surface = SurfaceOf(raster);
  const CairoContext cr(cairo_create(surface.get()), cairo_destroy);
  for (int i = 0; i < 12; ++i) {
    cairo_arc(cr.get(), 40 + 37 * i % width, 50 + 53 * i % (height - 60), 12 + 3 * i, 0, 2 * std::numbers::pi);
    cairo_set_source_rgba(cr.get(), 0.1 * (i % 10), 0.8 - 0.05 * i, 0.3 + 0.05 * i, i % 3 ? 1 : 0.6);
    cairo_fill_preserve(cr.get());
    cairo_set_source_rgb(cr.get(), 0.36, 0.23, 0.23);
    cairo_set_line_width(cr.get(), 4);
    cairo_stroke(cr.get());
  }
  const std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)> shade(
      cairo_pattern_create_linear(0, 0, width, 0), cairo_pattern_destroy);
  cairo_pattern_add_color_stop_rgba(shade.get(), 0, 1, 0.8, 0.2, 0.2);
  cairo_pattern_add_color_stop_rgba(shade.get(), 1, 0.2, 0.4, 1, 0.9);
  cairo_set_source(cr.get(), shade.get());
  cairo_rectangle(cr.get(), 0, height - 40, width, 30);
  cairo_fill(cr.get());
  cairo_surface_flush(surface.get());
  return raster;
}

std::size_t Packed(const Raster& raster) {
  return Compress({reinterpret_cast<const char*>(raster.pixels.data()), raster.pixels.size() * 4}, 19).size();
}

TEST(PhonePage, KeepsTheCoverageExactAndTheLookAboveTheBarInFewerBytes) {
  const Raster drawing = Drawing(512, 384);
  const auto phone = EncodeForPhone(drawing, Packed(drawing));
  ASSERT_TRUE(phone);
  EXPECT_LT(phone->colour.size() + phone->alpha.size(), Packed(drawing));
  const Raster back = DecodeForPhone(*phone, {drawing.width, drawing.height});
  for (std::size_t i = 0; i < drawing.pixels.size(); ++i) ASSERT_EQ(back.pixels[i] >> 24, drawing.pixels[i] >> 24);
  EXPECT_GE(Similarity(drawing, back), 0.992);
  EXPECT_EQ(Similarity(drawing, drawing), 1);

  Raster shifted(drawing.width, drawing.height);
  for (int y = 0; y < drawing.height; ++y) {
    for (int x = 3; x < drawing.width; ++x) shifted.At(x, y) = drawing.At(x - 3, y);
  }
  EXPECT_LT(Similarity(drawing, shifted), 0.95);
  EXPECT_THROW(DecodeForPhone(*phone, {drawing.width / 2, drawing.height}), std::runtime_error);
}

TEST(PhonePage, APageThatPacksSmallerAsTexelsStaysSo) {
  Raster flat(256, 256);
  ranges::fill(flat.pixels, 0xFF336699);
  EXPECT_FALSE(EncodeForPhone(flat, Packed(flat)));
  EXPECT_FALSE(EncodeForPhone(Raster(64, 64), Packed(Raster(64, 64))));
}

}  // namespace
}  // namespace korva
