/*
 * Supplies default bounds and the pixel size, which depends on whether a Canvas is found.
 */
#include "engine/graphics/renderer.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace korva {

Rect Renderer::LocalBounds() { return object()->LocalRect(); }

float Renderer::UnitsPerPixel() const { return object()->FindInParents<Canvas>() ? 1 : 1 / kPixelsPerUnit; }

}  // namespace korva
