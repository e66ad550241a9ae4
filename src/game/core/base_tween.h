// The base for components that tween their object to a target. It does nothing itself.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class BaseTween : public Component {
 public:
  Vec3 target{0};
  float speed = 0;
  int tweenId = 0;

  virtual void Play(bool /*loop*/) {}
  virtual void Stop() {}
};

}  // namespace korva
