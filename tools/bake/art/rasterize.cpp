/*
 * Parses the picture's SVG once, then draws its layers in order into one raster, later ones on
 * top. A layer with bites of its own is drawn and bitten in a separate raster first, so that the
 * layers below keep their pixels. The picture's own bites come last, on the finished stack.
 */
#include "bake/art/rasterize.h"

#include <librsvg/rsvg.h>

#include <stdexcept>

#include "bake/art/bites.h"

namespace korva {
namespace {

void ThrowIfSet(GError* error) {
  if (!error) return;
  // Copied first, as g_error_free frees the message too.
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

  // Contexts made here take picture units: a picture 100 wide in a raster 200 wide is scaled by 2.
  const auto drawOn = [&](Raster& target) {
    CairoContext context = DrawOn(target);
    cairo_scale(context.get(), static_cast<double>(width) / picture.width,
                static_cast<double>(height) / picture.height);
    return context;
  };
  const auto drawLayer = [&](cairo_t* cr, size_t layer) {
    const RsvgRectangle viewport{0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)};
    rsvg_handle_render_layer(svg.get(), cr, ("#layer" + std::to_string(layer)).c_str(), &viewport, &error);
    ThrowIfSet(error);
  };

  Raster raster(width, height);
  const CairoContext context = drawOn(raster);
  for (size_t i = 0; i < picture.layerBites.size(); ++i) {
    if (picture.layerBites[i].empty()) {
      drawLayer(context.get(), i);
      continue;
    }
    Raster bitten(width, height);
    // `onto` is left unscaled, since `bitten` already has the raster's size; painted through
    // `context`, it would be scaled again.
    const CairoContext own = drawOn(bitten), onto = DrawOn(raster);
    drawLayer(own.get(), i);
    TakeBites(bitten, own.get(), picture.layerBites[i]);
    cairo_set_source_surface(onto.get(), SurfaceOf(bitten).get(), 0, 0);
    cairo_paint(onto.get());
  }
  TakeBites(raster, context.get(), picture.bites);
  return raster;
}

}  // namespace korva
