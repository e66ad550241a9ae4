// Drawing without a display, for tools and tests.
#pragma once

#include "engine/graphics/graphics_device.h"

namespace korva {

// A GL device that owns the context it needs. Throws when there is no GLES 3.
std::shared_ptr<GraphicsDevice> MakeOffscreenDevice();

}  // namespace korva
