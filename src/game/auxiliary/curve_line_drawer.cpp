/*
 * Each frame the finger's position becomes a ray, the ray a point on the plane, and that point the
 * line's tail. DrawTo decides when the tail is committed, which lets the next point start a new
 * tail.
 */
#include "game/auxiliary/curve_line_drawer.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/auxiliary/curved_line_renderer.h"
#include "game/core/constants.h"

namespace korva {

void CurveLineDrawer::Flatten(std::span<Vec3> points) {
  for (Vec3& point : points) {
    if (std::abs(point.z - DrawPointOffset.z) > Constants::EPSILON) point.z = DrawPointOffset.z;
  }
}

void CurveLineDrawer::UpdateDraw() {
  // The first call after a clear starts the line at the point given to SetUp.
  if (!std::exchange(IsDrawing, true)) {
    curveLineRenderer->ClearAllPoints();
    curveLineRenderer->AddPoint(startPos);
  }
  if (const auto touches = Input::Touches(); !touches.empty()) {
    // A finger that rests or lifts adds nothing.
    if (touches.front().phase != TouchPhase::Moved) return;
    ray = drawCamera->ScreenPointToRay(touches.front().position);
  }
  const float distance = plane.Raycast(ray).value_or(0);
  // A miss counts as distance 0, so it ends here like a plane behind the ray.
  if (distance <= 0) return;
  const Vec3 hitPoint = ray.GetPoint(distance) + DrawPointOffset;
  if (pathMaker) pathMaker->SetPosition(hitPoint);
  if (isAbleToDraw) DrawTo(hitPoint);
}

void CurveLineDrawer::DrawTo(Vec3 hitPoint) {
  // After a commit the next point is appended as the new tail; otherwise the existing tail just
  // moves.
  if (!std::exchange(isNewPoint, true)) curveLineRenderer->AddPoint(hitPoint);
  curveLineRenderer->UpdateTailPoint(hitPoint);

  const bool isDue = Time::Now() + Time::kTolerance >= lastUpdateTime + smoothFactor;
  // Both limits must be met: at 0.1 each, a finger that waits long but moves 0.05 commits nothing.
  if (!isDue || glm::distance(hitPoint, lastSavedPoint) < minimumGap) return;
  isNewPoint = false;
  lastUpdateTime = Time::Now();
  lastSavedPoint = hitPoint;
  curveLineRenderer->UpdatePoints();
}

void CurveLineDrawer::ClearAll() {
  curveLineRenderer->ClearAllPoints();
  isNewPoint = IsDrawing = false;
}

}  // namespace korva
