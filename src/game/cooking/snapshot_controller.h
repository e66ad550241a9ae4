// Photographs one object of the scene alone, off screen, at one pixel to a canvas pixel.
#pragma once

#include "engine/graphics/texture.h"
#include "game/core/singleton.h"

namespace korva {

class Camera;

class SnapshotController : public Singleton<SnapshotController> {
 public:
  static constexpr char kLayerName[] = "SnapshotLayer";

  Color backgroundColor = kClear;
  // How the object stands before the camera.
  Vec3 position{0, 0, 1}, rotation{0}, scale{1};

  void Start() override { StartCoroutine(CoMakeCamera()); }

  // The object's pivot is the photo's centre. On a screen longer or wider than the design the photo has more margin,
  // up to the size of the screen. Not before the controller's second frame; throws for an object that is not shown.
  TextureRef TakeSnapshot(ObjectRef g, Vec2i captureSize);

 private:
  Routine CoMakeCamera();
  // As the start sets them, and again for the first photo after the screen has taken a new shape.
  void FitToScreen();

  Ref<Camera> snapshotCamera;
  float ratio = 1;
  Vec2 fittedTo{0};
};

}  // namespace korva
