// The cutter of the sushi game: its colliders, the dashed guide, the knife and their effects.
#pragma once

#include "scenes/kit/node.h"

namespace korva {

// Inactive, with a CutPoint. It belongs on the log's axis, under a parent that is not scaled.
Node BuildSushiCutter(Node parent, int sortingOrder);

}  // namespace korva
