// Gives a ground plane a colour picked at random, and the backdrop the picture that goes with it.
#pragma once

#include "engine/graphics/sprite.h"
#include "game/core/singleton.h"

namespace korva {

class MeshRenderer;
class SpriteRenderer;

class PlaneBackground : public SelfRegistering<PlaneBackground> {
 public:
  struct BackgroundColorSpritePair {
    SpriteRef Sprite;
    Color PlaneColor;
  };

  std::vector<BackgroundColorSpritePair> colorSpritePairs;
  Ref<MeshRenderer> planeMesh;
  Ref<SpriteRenderer> background;
  bool autoStart = false;

  void Awake() override { Register(); }
  void Start() override;

  void ChangeColor();
};

}  // namespace korva
