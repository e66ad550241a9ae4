// Takes scalloped bites out of a drawing, and inks the bitten edge.
#pragma once

#include "bake/art/picture.h"
#include "bake/art/raster.h"

namespace korva {

// `cr` draws on `raster`, in the bites' own units.
void TakeBites(Raster& raster, cairo_t* cr, const std::vector<Bite>& bites);

}  // namespace korva
