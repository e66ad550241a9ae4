// A marker for objects of the sushi game. It has no behaviour.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class SushiRollItem : public Component {};

}  // namespace korva
