// What a player could see, as JSON: for the tools and tests that read the screen, the playtest tool's look among them.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/sight.h"

namespace korva::Sight {

// Its path, types and rect [x, y, w, h], and where it has them its text, sprite, animation, fill and press point.
nlohmann::ordered_json ToJson(const SeenObject& seen);

}  // namespace korva::Sight
