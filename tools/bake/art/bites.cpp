#include "bake/art/bites.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/art/ink.h"

namespace korva {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kToothSpacing = 40;  // Pixels along the rim of a bite.
constexpr int kFewestTeeth = 8;
constexpr double kToothFullness = 0.56;          // A tooth's radius over the spacing; above 0.5 neighbours overlap.
constexpr double kTipRadius = kInkWidth * 0.55;  // Of the sharpest point that a bite may leave.

// A bite is a disc ringed with round teeth that reach out to its radius; `grow` widens it all round.
void FillBite(cairo_t* cr, const Bite& bite, double grow) {
  const int teeth = std::max(kFewestTeeth, static_cast<int>(kTurn * bite.radius / kToothSpacing));
  const double toothShare = kToothFullness * kTurn / teeth;
  const double ring = bite.radius / (1 + toothShare);
  cairo_arc(cr, bite.x, bite.y, ring, 0, kTurn);
  for (int i = 0; i < teeth; ++i) {
    const double angle = kTurn * (i + 0.5) / teeth;
    cairo_new_sub_path(cr);
    cairo_arc(cr, bite.x + ring * std::sin(angle), bite.y + ring * std::cos(angle), ring * toothShare + grow, 0, kTurn);
  }
  cairo_fill(cr);
}

// The best of `values` in a disc round each pixel. The disc's rim is soft, so that edges stay smooth.
std::vector<int> Spread(const std::vector<int>& values, int width, double radius) {
  const int height = static_cast<int>(values.size()) / width, reach = static_cast<int>(std::ceil(radius));
  std::vector<int> spread(values.size());
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const int loss = static_cast<int>(255 * std::max(0.0, std::hypot(dx, dy) - radius));
      for (int y = std::max(0, -dy); y < std::min(height, height - dy); ++y) {
        for (int x = std::max(0, -dx); x < std::min(width, width - dx); ++x) {
          spread[y * width + x] = std::max(spread[y * width + x], values[(y + dy) * width + x + dx] - loss);
        }
      }
    }
  }
  return spread;
}

// Where a bite crosses the outline it leaves needles and slivers of ink. This covers whatever is too thin to hold a
// disc of `radius`.
Raster ThinParts(const Raster& raster, double radius) {
  std::vector<int> cover;
  for (const uint32_t pixel : raster.pixels) cover.push_back(255 - (pixel >> 24));
  cover = Spread(cover, raster.width, radius);
  for (int& value : cover) value = value < 128 ? 255 : 0;  // Now the centres of the discs that fit.
  cover = Spread(cover, raster.width, radius + 0.5);
  Raster thin(raster.width, raster.height);
  for (size_t i = 0; i < cover.size(); ++i) {
    const int alpha = raster.pixels[i] >> 24;
    if (alpha > cover[i]) thin.pixels[i] = static_cast<uint32_t>(255 * (alpha - cover[i]) / alpha) << 24;
  }
  return thin;
}

}  // namespace

void TakeBites(Raster& raster, cairo_t* cr, const std::vector<Bite>& bites) {
  if (bites.empty()) return;
  SetSourceColor(cr, kInkColor);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  for (const Bite& bite : bites) FillBite(cr, bite, kInkWidth);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  for (const Bite& bite : bites) FillBite(cr, bite, 0);

  cairo_matrix_t toPixels;
  cairo_get_matrix(cr, &toPixels);
  Raster thin = ThinParts(raster, kTipRadius * toPixels.xx);
  cairo_identity_matrix(cr);
  cairo_set_source_surface(cr, SurfaceOf(thin).get(), 0, 0);
  cairo_set_matrix(cr, &toPixels);
  for (const Bite& bite : bites) FillBite(cr, bite, kInkWidth);
  SetSourceColor(cr, kInkColor);  // Lets go of `thin`.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

}  // namespace korva
