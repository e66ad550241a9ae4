// Keeps its object's visible size while a parent is scaled.
#pragma once

#include "engine/scene/object.h"

namespace korva {

class PersistentScale : public Component {
 public:
  Vec3 FixedScale{0};
  ObjectRef ScaledParent;  // Must never be scaled to 0 on an axis.

  // After the tweens, which may have scaled either object in this frame.
  void Animate() override { object()->localScale = FixedScale / ScaledParent->localScale; }
};

}  // namespace korva
