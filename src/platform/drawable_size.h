// How many pixels a window's picture has, which each platform knows its own way.
#pragma once

#include "engine/core/math.h"

struct SDL_Window;

namespace korva {

Vec2i DrawableSize(SDL_Window* window);

}  // namespace korva
