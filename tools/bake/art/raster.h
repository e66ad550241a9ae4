// Pixels in cairo's layout (premultiplied 0xAARRGGBB, rows from the top), and a cairo context over them.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace korva {

struct Raster {
  Raster() = default;
  // Pixels start at zero, which is fully transparent. The product is taken in size_t, so large
  // sides do not overflow int.
  Raster(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {}

  uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

// Neither may outlive its raster.
using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using CairoContext = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// The surface borrows the vector's memory, so resizing `pixels` would leave it with a stale
// pointer.
inline CairoSurface SurfaceOf(Raster& raster) {
  return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()),
                                              CAIRO_FORMAT_ARGB32, raster.width, raster.height, raster.width * 4),
          cairo_surface_destroy};
}

// The context holds its own reference to the surface, so the surface survives the end of this
// temporary handle.
inline CairoContext DrawOn(Raster& raster) { return {cairo_create(SurfaceOf(raster).get()), cairo_destroy}; }

// Takes 0xRRGGBB, not premultiplied: 0xFF8000 gives 1, 0.502 and 0.
inline void SetSourceColor(cairo_t* cr, uint32_t rgb, double alpha = 1) {
  cairo_set_source_rgba(cr, (rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0, alpha);
}

}  // namespace korva
