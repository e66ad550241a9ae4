// Covers the game for as long as the device has no network.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class CanvasGroup;

class InternetConnectionChecker : public Component {
 public:
  Ref<CanvasGroup> canvas;  // Shown while it blocks raycasts.
  ObjectRef content;
  float checkDelay = 1;

  void Start() override {
    InvokeRepeating(&InternetConnectionChecker::CheckInternetConnection, checkDelay, checkDelay);
  }
  void CheckInternetConnection();
};

}  // namespace korva
