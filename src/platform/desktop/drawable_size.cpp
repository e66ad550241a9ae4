/*
 * Asks SDL for the window's size in pixels, which can exceed its size in screen coordinates on
 * high-density displays.
 */
#include "platform/drawable_size.h"

#include <SDL.h>

namespace korva {

Vec2i DrawableSize(SDL_Window* window) {
  Vec2i size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return size;
}

}  // namespace korva
