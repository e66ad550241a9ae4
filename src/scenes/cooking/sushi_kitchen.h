// The kitchen in which the sushi is made: the world's half of the sushi game.
#pragma once

#include "engine/scene/ref.h"

namespace korva {

class SushiRollGame;

// The work surface and all on it are shown this much larger than drawn.
inline constexpr float kWorktopScale = 1.2f;

// A template; the game starts inactive.
Ref<SushiRollGame> BuildSushiKitchen(ObjectRef parent);

}  // namespace korva
