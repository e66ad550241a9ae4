// A collider in space. It only keeps its state: contacts are found between 2D colliders alone.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class Collider : public Component {
 public:
  bool isTrigger = false;
};

}  // namespace korva
