// Pictures of glyphs, white, packed into a texture as they are asked for. When that is full, the next frame
// starts it afresh, so a glyph must be asked for each time it is drawn; the glyph is not rasterised again for that.
#pragma once

#include "engine/graphics/texture.h"
#include "engine/text/typeface.h"

namespace korva::GlyphCache {

// All but the glyph are pixels; see Typeface::Rasterize.
struct Request {
  GlyphId id;
  float size = 0, shift = 0, growth = 0;
};

struct Picture {
  Texture* page = nullptr;  // None for a glyph that shows nothing.
  Rect area;                // From the pen.
  Rect uv;
};

// Larger letters, or thicker outlines, are to be drawn from a smaller picture.
inline constexpr float kLargestSize = 256, kLargestGrowth = 64;

Picture Get(const Request& request);

int PictureCount();
int PageCount();
// Glyphs rasterised in this run, for tests.
int RasterizedCount();

}  // namespace korva::GlyphCache
