// The graphics device on OpenGL ES 3.
#pragma once

#include <memory>

#include "engine/graphics/graphics_device.h"

namespace korva {

// A context must be current from now until the device is destroyed. It needs no depth or stencil buffer.
// Throws when the shaders do not compile. Where the window keeps its picture from one frame to the next, the device
// draws again only where the picture changes.
std::shared_ptr<GraphicsDevice> MakeGlDevice(bool windowKeepsPicture);
// As this platform's window wants it.
std::shared_ptr<GraphicsDevice> MakeGlDevice();

// Whether this platform's window still holds the last frame's picture when the next one is drawn.
bool WindowKeepsPicture();

}  // namespace korva
