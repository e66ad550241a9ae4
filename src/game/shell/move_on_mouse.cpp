/*
 * Cuts the pointer's ray with a horizontal plane and moves the object by the difference between
 * this hit and the one before, scaled by moveEase.
 */
#include "game/shell/move_on_mouse.h"

#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "game/shell/camera_controller.h"

namespace korva {

void MoveOnMouse::Start() { lastPos = object()->Position(); }

void MoveOnMouse::Update() {
  if (IsAuto) UpdateMovePos(object()->Position());
}

void MoveOnMouse::UpdateMovePos(Vec3 inPoint, bool withEase) {
  const Plane plane{.normal = {0, 1, 0}, .point = inPoint};
  const Ray ray = CameraController::Instance()->GameCamera->ScreenPointToRay(Input::PointerPosition());
  // After an earlier hit, a ray that misses the plane leaves movePos alone, so the delta is zero
  // and the object stays.
  if (const float distance = plane.Raycast(ray).value_or(0); distance > 0) movePos = ray.GetPoint(distance);
  const Vec3 delta = movePos - std::exchange(lastPos, movePos);
  if (!withEase) return;
  const Vec3 position = object()->Position(), nextPos = position + delta;
  object()->SetPosition(Lerp(position, nextPos, Clamp01(moveEase)));
}

}  // namespace korva
