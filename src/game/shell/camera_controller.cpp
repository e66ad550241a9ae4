/*
 * Sizes both cameras from the scene's original orthographic size, and passes shaking, following
 * and zooming on to the animator, the follow script and tweens. Start must record that size before
 * the first fit overwrites it.
 */
#include "game/shell/camera_controller.h"

#include "engine/animator/animator.h"
#include "engine/graphics/camera.h"
#include "engine/tween/tween.h"
#include "game/core/global_controller.h"
#include "game/shell/transform_follow.h"

namespace korva {
namespace {

constexpr float kMoveTime = 0.5f;

}  // namespace

void CameraController::Start() {
  sceneOrthoSize = GameCamera->orthographicSize;
  FitToScreen();
}

// A new shape is fitted from the scene's own size, as a fresh load of the scene would fit it.
void CameraController::OnScreenResize() {
  // Still 0 before Start, when there is nothing to fit from.
  if (sceneOrthoSize > 0) FitToScreen();
}

void CameraController::FitToScreen() {
  const float design = GlobalController::FixedStageResolution.x / GlobalController::FixedStageResolution.y;
  const float screen = GlobalController::ScreenRatio();
  GameCamera->fieldOfView = design < screen ? minPerspectiveFOV : maxPerspectiveFOV;
  // Keeps the design width in view. From a scene size of 10 and a design ratio of 0.5625, a screen
  // of 0.45 gives 12.5; a screen of 0.75 gives 7.5, which minOrthoSize raises to 8 by default.
  GameCamera->orthographicSize = std::max(sceneOrthoSize * design / screen, minOrthoSize);
  UICamera->orthographicSize = GameCamera->orthographicSize;
}

void CameraController::Shake() { anim->Play("Shake"); }
void CameraController::FollowTarget(ObjectRef target) { followScript->Target = target; }
void CameraController::SetFollowOffset(Vec3 v) { followScript->Offset = v; }
void CameraController::ChangeCameraAngle(Vec3 v) { Tween::Rotate(GameCamera, v, kMoveTime); }

void CameraController::EndCam(Action onComplete) {
  if (camEndSize <= 0) return;
  Tween::MoveLocalY(GameCamera, camEndY, kMoveTime).OnComplete(onComplete);
  Tween::Value(GameCamera->orthographicSize, camEndSize, kMoveTime,
               {this, [this](float size) { GameCamera->orthographicSize = size; }});
}

}  // namespace korva
