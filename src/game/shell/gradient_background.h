// Gives the sky behind a camera and a skyline before it a pair of colours, picked at random.
#pragma once

#include "game/core/singleton.h"

namespace korva {

class Camera;
class SpriteRenderer;

class GradientBackground : public SelfRegistering<GradientBackground> {
 public:
  struct ColorPair {
    Color CameraColor, SkylineColor;
  };

  std::vector<ColorPair> colorPairs;
  Ref<Camera> bgCamera;
  Ref<SpriteRenderer> skyline;

  void Awake() override { Register(); }
  void Start() override { ChangeColor(); }

  void ChangeColor();
};

}  // namespace korva
