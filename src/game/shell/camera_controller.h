// Fits the two cameras to the screen when the game scene starts and at each new shape, and hands them out.
#pragma once

#include "game/core/singleton.h"

namespace korva {

class Animator;
class Camera;
class TransformFollow;

class CameraController : public Singleton<CameraController> {
 public:
  Ref<Camera> GameCamera, UICamera;
  float minOrthoSize = 8;
  float minPerspectiveFOV = 35, maxPerspectiveFOV = 40;
  Ref<Animator> anim;
  Ref<TransformFollow> followScript;
  float camEndY = 0, camEndSize = 0;

  void Start() override;
  void OnScreenResize() override;

  void Shake();
  void FollowTarget(ObjectRef target);
  void SetFollowOffset(Vec3 v);
  void ChangeCameraAngle(Vec3 v);
  // The end-of-level zoom; nothing happens without an end size.
  void EndCam(Action onComplete);
  void ChangeCameraColor(Color) {}

 private:
  void FitToScreen();

  float sceneOrthoSize = 0;  // As the scene set it, before the fit; 0 until it starts.
};

}  // namespace korva
