// The page gives the canvas as many pixels as the screen shows of it, which need not be its page size times the
// pixel ratio, rounded either way: the picture is the canvas's own size, so that every pixel of it is drawn.
#include "platform/drawable_size.h"

#include <emscripten/html5.h>

namespace korva {

Vec2i DrawableSize(SDL_Window*) {
  Vec2i size{1, 1};
  emscripten_get_canvas_element_size("#canvas", &size.x, &size.y);
  return size;
}

}  // namespace korva
