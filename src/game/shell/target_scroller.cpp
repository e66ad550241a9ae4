/*
 * Turns the target's movement in the world into a slide of the picture, with a scale that
 * StartFollowing fixes once.
 */
#include "game/shell/target_scroller.h"

#include "game/core/global_controller.h"

namespace korva {

void TargetScroller::StartFollowing(float length) {
  if (!target) return;
  isFollowingTarget = true;
  lastTargetPos = target->Position();
  // With a targetFollowRatio of 1, a length of 1280, a ScreenResolution.x of 640 and a
  // ScreenSize().x of 10, this is 2 / 10 = 0.2, so 5 units of movement slide one repeat.
  moveRatio = targetFollowRatio * (length / GlobalController::ScreenResolution.x) / GlobalController::ScreenSize().x;
}

Vec2 TargetScroller::TakeMoveGap() {
  const Vec3 position = target->Position();
  const Vec2 targetGap = position - std::exchange(lastTargetPos, position);
  const Vec2 moveGap = targetGap * moveRatio;
  return scrollingDirection == Direction::Horizontal ? Vec2(moveGap.x, 0) : Vec2(0, moveGap.y);
}

}  // namespace korva
