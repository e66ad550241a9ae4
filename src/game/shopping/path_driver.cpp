/*
 * Drives the route one point at a time, with the first node following the object so that the drawn
 * line shortens. Each arrival drops the point just reached, until the last one calls onComplete.
 */
#include "game/shopping/path_driver.h"

#include "engine/tween/tween.h"
#include "engine/ui/ui_line_renderer.h"

namespace korva {

void PathDriver::Move(Action onArrival) {
  onComplete = onArrival;
  listPathNodes = pathLine->points;
  listPathNodes.insert(listPathNodes.begin(), object()->LocalPosition());
  pathLine->points = listPathNodes;
  MoveTo(listPathNodes.at(1));
}

void PathDriver::MoveTo(Vec2 pos) {
  Tween::MoveLocal(this, Vec3(pos, 0), 0)
      .AtSpeed(moveSpeed)
      .OnUpdate({this, &PathDriver::OnMoveUpdate})
      .OnComplete(this, [this] { listPathNodes.size() < 3 ? onComplete() : OnMoveFinish(); });
}

void PathDriver::OnMoveUpdate() {
  listPathNodes.front() = object()->LocalPosition();
  pathLine->points = listPathNodes;
}

void PathDriver::OnMoveFinish() {
  // Index 0 is the courier, so the point reached is at 1. From {courier, A, B}, reaching A leaves
  // {courier, B}, and at B the two nodes left end the trip.
  listPathNodes.erase(listPathNodes.begin() + 1);
  MoveTo(listPathNodes[1]);
}

}  // namespace korva
