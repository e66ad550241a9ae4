// The raw sound of a recipe's layer, before its filters and its envelope.
#pragma once

#include <random>

#include "bake/sound/recipe.h"
#include "bake/sound/signal.h"

namespace korva {

// `pitchFactor` transposes it. Throws for an unknown kind of line.
Signal MakeSource(const RecipeLine& line, float pitchFactor, std::mt19937& random);

}  // namespace korva
