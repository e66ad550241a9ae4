/*
 * Opens the game's window with an OpenGL ES 3 context and shows each finished frame by swapping
 * its buffers. Construction runs in a fixed order: hints, SDL's video, context attributes, window,
 * context, swap interval, each step relying on those before it. Each handle gets its deleter as
 * soon as it exists, and a failure to open any of them throws.
 */
#include "platform/window.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/drawable_size.h"
#include "platform/sdl_subsystem.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Once unloaded, all that its statics held would be reported as leaked.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace korva {
namespace {

// All three keep 9:16: the usual size is 60 times the aspect, the smallest 20 times.
constexpr Vec2i kAspect{9, 16}, kUsualSize{540, 960}, kSmallestSize{180, 320};
constexpr float kShareOfDisplay = 0.9f;

// The hints come before StartSdl because SDL picks its video driver while starting.
std::shared_ptr<void> StartVideo(bool isOffscreen) {
  if (isOffscreen) {
    // Override priority beats even SDL_VIDEODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the event that Ctrl+C turns into.
  } else if (SDL_GetPlatform() == std::string_view("Linux")) {
    // Left to choose, SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER still has the last word.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  }
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The click that brings the window to the front also counts as a press.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  auto video = StartSdl(SDL_INIT_VIDEO);
  if (!video) {
    throw std::runtime_error("there is no display; start the game from a desktop, or set DISPLAY or WAYLAND_DISPLAY");
  }
  return video;
}

// Finds how many whole times 9x16 fits into the share of the display. A room of 1920x1080 gives
// 192 across and 60 down (60.75 cut to an integer); the smaller, 60, makes 540x960.
Vec2i SizeForDisplay() {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kUsualSize;
  const Vec2i fit = Vec2(room.w, room.h) * kShareOfDisplay / Vec2(kAspect);
  return glm::max(kAspect * std::min(fit.x, fit.y), kSmallestSize);
}

// Call it straight after the failed SDL call, before another can replace the error text.
[[noreturn]] void ThrowNoGl() {
  throw std::runtime_error(fmt::format(
      "cannot open an OpenGL ES 3 window ({}); install your graphics driver, or libegl-mesa0 and libgl1-mesa-dri",
      SDL_GetError()));
}

}  // namespace

Window::Window(const WindowOptions& options) : video_(StartVideo(options.isOffscreen)) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const Vec2i size = options.size ? *options.size : SizeForDisplay();
  const Uint32 flags = options.isOffscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Window* const window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              size.x, size.y, SDL_WINDOW_OPENGL | flags);
  if (!window) ThrowNoGl();
  window_.reset(window, SDL_DestroyWindow);
  // A size asked for below the smallest lowers the limit: 100x400 gives a minimum of 100x320.
  SDL_SetWindowMinimumSize(window, std::min(size.x, kSmallestSize.x), std::min(size.y, kSmallestSize.y));

  const SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) ThrowNoGl();
  context_.reset(context, SDL_GL_DeleteContext);
  // Acts on the current context, which SDL_GL_CreateContext has just set.
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
}

Vec2i Window::PixelSize() const { return DrawableSize(window_.get()); }

Vec2i Window::PointSize() const {
  Vec2i size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return size;
}

void Window::SetIcon(const Sprite& picture) {
  Bitmap icon = picture.texture->Read();
  // SDL wants straight alpha.
  for (auto pixel = icon.pixels.begin(); pixel != icon.pixels.end(); pixel += 4) {
    // Skipping alpha 0 avoids dividing by zero, and the cap stops a colour above its alpha from
    // wrapping. Colour 64 at alpha 128 becomes 127.
    for (int i = 0; i < 3 && pixel[3] > 0; ++i) pixel[i] = std::min(255, pixel[i] * 255 / pixel[3]);
  }
  // Rows run from the top down and the picture's top edge is at uv.max.y, hence the abs for the
  // height below.
  const Vec2i corner = glm::round(Vec2(picture.uv.min.x, picture.uv.max.y) * Vec2(icon.size));
  const Vec2i size = glm::abs(picture.uv.Size()) * Vec2(icon.size);
  // The surface borrows the pixels of `icon`, stepping by the whole texture's row length to stay
  // within the sprite's columns. SDL keeps its own copy for the window, so both may go afterwards.
  SDL_Surface* const surface =
      SDL_CreateRGBSurfaceWithFormatFrom(&icon.pixels[4 * (corner.y * icon.size.x + corner.x)], size.x, size.y, 32,
                                         4 * icon.size.x, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_.get(), surface);
  SDL_FreeSurface(surface);
}

void Window::Present() { SDL_GL_SwapWindow(window_.get()); }

}  // namespace korva
