/*
 * Bundles a small offscreen window with a GL device, and returns a pointer to the device that
 * keeps both alive.
 */
#include "platform/offscreen_device.h"

#include "platform/gl_device.h"
#include "platform/window.h"

namespace korva {

std::shared_ptr<GraphicsDevice> MakeOffscreenDevice() {
  struct Offscreen {
    // Declared before the device, so it is made first and destroyed last.
    Window window{{.size = Vec2i(16), .isOffscreen = true}};
    std::shared_ptr<GraphicsDevice> device = MakeGlDevice();
  };
  const auto offscreen = std::make_shared<Offscreen>();
  return {offscreen, offscreen->device.get()};
}

}  // namespace korva
