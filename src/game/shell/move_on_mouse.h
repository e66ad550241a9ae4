// Drags its object along a horizontal plane under the pointer. It needs a game camera that looks down on that plane.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class MoveOnMouse : public Component {
 public:
  float moveEase = 1;  // The fraction of the pointer's movement that the object makes.
  bool IsAuto = true;

  void Start() override;
  void Update() override;

  // The plane lies at the height of `inPoint`. Without `withEase` the pointer is noted and the object stays.
  void UpdateMovePos(Vec3 inPoint, bool withEase = true);

 private:
  Vec3 movePos{0}, lastPos{0};
};

}  // namespace korva
