// The base of the backgrounds whose picture slides in step with a moving target.
#pragma once

#include "engine/scene/component.h"

namespace korva {

enum class Direction { Horizontal, Vertical };

class TargetScroller : public Component {
 public:
  Direction scrollingDirection = Direction::Horizontal;
  ObjectRef target;  // Followed only when it is set before the start.
  float targetFollowRatio = 1;

 protected:
  // `length` is that of the background along the scrolling axis.
  void StartFollowing(float length);
  bool IsFollowing() const { return isFollowingTarget && target; }
  // How far the picture slides, in repeats, for the target's movement since the last call.
  Vec2 TakeMoveGap();

 private:
  Vec3 lastTargetPos{0};
  bool isFollowingTarget = false;
  float moveRatio = 0;
};

}  // namespace korva
