// A trigger box. It is measured in its object's local units, so it turns and scales with the object, in the world and
// under a canvas alike. It counts only while it is active and enabled, and not scaled to nothing.
#pragma once

#include "engine/physics/oriented_box.h"
#include "engine/scene/component.h"

namespace korva {

class BoxCollider2D : public Component {
 public:
  Vec2 size{1}, offset{0};

  // From the physics step's enter to its leave.
  bool IsTouching(const BoxCollider2D& other) const;
  // By where the box is at this moment.
  bool OverlapPoint(Vec2 worldPoint) const;
  OrientedBox WorldBox() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace korva
