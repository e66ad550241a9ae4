// Renders an effect from its recipe: mixes the layers, adds the room, and sets the loudness.
#pragma once

#include <string>

#include "bake/sound/signal.h"

namespace korva {

// The same recipe always gives the same samples. Throws, naming the line, when the recipe is faulty.
Signal RenderEffect(const std::string& recipe, int variant);

}  // namespace korva
