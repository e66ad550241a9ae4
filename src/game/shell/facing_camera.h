// Keeps its object turned towards the camera controller's.
#pragma once

#include "engine/scene/orientation.h"
#include "game/shell/camera_controller.h"

namespace korva {

class FacingCamera : public Component {
 public:
  void Update() override { LookAt(*object(), CameraController::Instance()->object()->Position()); }
};

}  // namespace korva
