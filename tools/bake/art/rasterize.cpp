#include "bake/art/rasterize.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "bake/art/ink.h"

namespace korva {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kToothSpacing = 40;  // Pixels along the rim of a bite.
constexpr int kFewestTeeth = 8;
constexpr double kToothFullness = 0.56;  // A tooth's radius over the spacing; above 0.5 neighbours overlap.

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

void TakeBites(cairo_t* cr, const std::vector<Bite>& bites) {
  SetSourceColor(cr, kInkColor);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  for (const Bite& bite : bites) FillBite(cr, bite, kInkWidth);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  for (const Bite& bite : bites) FillBite(cr, bite, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void ThrowIfSet(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

}  // namespace

Raster Rasterize(const Picture& picture, int width, int height) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.svg.data()), picture.svg.size(), &error),
      g_object_unref);
  ThrowIfSet(error);

  Raster raster(width, height);
  const CairoContext context = DrawOn(raster);
  cairo_t* cr = context.get();
  cairo_scale(cr, static_cast<double>(width) / picture.width, static_cast<double>(height) / picture.height);
  const RsvgRectangle viewport{0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)};
  for (size_t i = 0; i < picture.layerBites.size(); ++i) {
    const auto& bites = picture.layerBites[i];
    if (!bites.empty()) cairo_push_group(cr);
    rsvg_handle_render_layer(svg.get(), cr, ("#layer" + std::to_string(i)).c_str(), &viewport, &error);
    ThrowIfSet(error);
    if (bites.empty()) continue;
    TakeBites(cr, bites);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
  }
  TakeBites(cr, picture.bites);
  return raster;
}

}  // namespace korva
