// Shows an object only while a condition holds, for scenery that the rules know nothing of.
#pragma once

#include <functional>

#include "scenes/kit/node.h"

namespace korva::kit {

// Gives the object a canvas group, hidden at first. The condition is asked every frame while the object is active.
Node ShownWhile(Node node, std::function<bool()> condition, float fadeTime = 0);

}  // namespace korva::kit
