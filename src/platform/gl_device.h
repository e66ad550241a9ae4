// The graphics device on OpenGL ES 3.
#pragma once

#include <memory>

#include "engine/graphics/graphics_device.h"

namespace korva {

// A context must be current from now until the device is destroyed. It needs no depth or stencil buffer.
// Throws when the shaders do not compile.
std::shared_ptr<GraphicsDevice> MakeGlDevice();

}  // namespace korva
