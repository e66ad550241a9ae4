// The courier: drives its object along a drawn route, which shrinks behind it. Both lie in the same local space.
#pragma once

#include <vector>

#include "engine/scene/callback.h"
#include "engine/scene/object.h"

namespace korva {

class UILineRenderer;

class PathDriver : public Component {
 public:
  float moveSpeed = 0;           // Local units a second.
  Ref<UILineRenderer> pathLine;  // It needs at least one point.

  void Move(Action onArrival);

 private:
  void MoveTo(Vec2 pos);
  void OnMoveUpdate();
  void OnMoveFinish();

  std::vector<Vec2> listPathNodes;  // The courier's own place, then the points ahead.
  Action onComplete;
};

}  // namespace korva
