// The map on which the courier drives from the restaurant to her house.
#pragma once

#include "scenes/kit/node.h"

namespace korva {

class PathDriver;

// Fills `view`, and returns the courier.
Ref<PathDriver> BuildStreetMap(Node view);

}  // namespace korva
