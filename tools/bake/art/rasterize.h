// Draws a picture with librsvg, and takes its bites.
#pragma once

#include "bake/art/picture.h"
#include "bake/art/raster.h"

namespace korva {

// Fills a raster of the given size with the picture's whole rectangle. Throws when librsvg turns the picture down.
Raster Rasterize(const Picture& picture, int width, int height);

}  // namespace korva
