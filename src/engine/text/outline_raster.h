// Draws a glyph's outline, grown evenly all round. The growth comes from each pixel's distance to the outline, so it is
// round at every corner and closes small holes cleanly, where a stroked path would fold over itself.
#pragma once

#include "engine/text/typeface.h"

struct FT_GlyphSlotRec_;

namespace korva {

// The slot's outline, in font units, is used up. `scale` is pixels to a font unit; `shift` and `growth` are pixels.
GlyphImage RasterizeOutline(FT_GlyphSlotRec_& slot, float scale, float shift, float growth);

}  // namespace korva
