/*
 * The markers' local positions become way points, and these become the line's points. EditorUpdate
 * repeats this on each call, so moving or deleting a marker reshapes the line, as long as
 * UpdateChildNodes is set.
 */
#include "game/auxiliary/path_maker_controller.h"

#include "engine/scene/world.h"
#include "engine/ui/ui_line_renderer.h"
#include "game/auxiliary/curve_line_drawer.h"
#include "game/auxiliary/curve_line_smoother.h"
#include "game/core/constants.h"

namespace korva {

void PathMakerController::EditorUpdate() {
  // Holds the object at x = y = 0 and leaves its depth alone.
  object()->SetPosition(Vec3(0, 0, object()->Position().z));
  std::erase_if(ListTransforms, [](const ObjectRef& marker) { return !marker; });
  if (LineRenderer) UpdatePoints();
}

void PathMakerController::AddPoint(Vec3 point) {
  // Body takes the first place, so the first added marker finds a list of one and is named "Point
  // 1".
  if (ListTransforms.empty()) ListTransforms.push_back(Body);
  const ObjectRef marker = Instantiate(Body, object());
  marker->name = "Point " + std::to_string(ListTransforms.size());
  const bool isUpsideDown = std::abs(std::abs(object()->Angle()) - 180) < Constants::EPSILON;
  // Under a half turn, a local (2, 3) would appear at (-2, -3), so x and y are negated to cancel
  // it.
  marker->SetLocalPosition(isUpsideDown ? point * Vec3(-1, -1, 1) : point);
  ListTransforms.push_back(marker);
  if (LineRenderer) UpdatePoints();
}

void PathMakerController::UpdatePoints() {
  if (!UpdateChildNodes) return;
  if (ListTransforms.size() >= CurveLineSmoother::kFewestCurvePoints) {
    WayPoints = CurveLineSmoother::GetBezierCurvePoints(ListTransforms, Body, true).localPoints();
    for (Vec3& point : WayPoints) point += CurveLineDrawer::DrawPointOffset;  // A sampled path lies at z = 0.
  } else if (ListTransforms.size() == 2) {
    // Two markers are too few for a curve and give a straight line.
    WayPoints = {ListTransforms[0]->LocalPosition(), ListTransforms[1]->LocalPosition()};
  } else if (WayPoints.empty()) {
    // With fewer than two markers, a path that already exists is kept.
    WayPoints = {Body->LocalPosition()};
  }
  LineRenderer->points.assign(WayPoints.begin(), WayPoints.end());
}

void PathMakerController::Refresh() { CurveLineDrawer::Flatten(WayPoints); }

}  // namespace korva
