// Clips its object and everything under it to the object's rectangle, for drawing and for presses. The clip is
// upright: that of a turned object is the box around it.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class RectMask : public Component {};

}  // namespace korva
