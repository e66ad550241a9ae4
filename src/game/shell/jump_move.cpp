/*
 * Moves the object along a curve of four points, the inner two raised by the jump height.
 */
#include "game/shell/jump_move.h"

#include "engine/tween/tween.h"
#include "game/core/stage_controller.h"

namespace korva {

void JumpMove::LeanJump(Vec3 goalPoint, float jumpHeight, Action onComplete, float duration, float delay) {
  const Vec2 start = object()->Position(), middle = (start + Vec2(goalPoint)) / 2.f;
  // From (0, 0) to (4, 2) with height 3, the inner points are (2, 3) and (4, 4).
  const std::array<Vec3, 4> arc{Vec3(start, 0), Vec3(middle.x, start.y + jumpHeight, 0),
                                Vec3(goalPoint.x, middle.y + jumpHeight, 0), goalPoint};
  Tween::MoveBezier(this, arc, duration)
      .Delay(delay)
      .Eased(StageController::Instance()->JumpCurve)
      .OnComplete(onComplete);
}

}  // namespace korva
