// A far layer of a parallax: its object copies a fraction of an anchor's movement.
#pragma once

#include "engine/scene/object.h"

namespace korva {

class FarMovingBackground : public Component {
 public:
  ObjectRef anchor;
  float moveRatio = 0.1f;

  void Start() override { lastAnchorPos = anchor->Position(); }
  void Update() override {
    object()->SetPosition(object()->Position() + (anchor->Position() - lastAnchorPos) * moveRatio);
    lastAnchorPos = anchor->Position();
  }

 private:
  Vec3 lastAnchorPos{0};
};

}  // namespace korva
