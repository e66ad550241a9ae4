// Destroys the object of a one-shot effect when the effect has run its course.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class ParticleSystem;

class ParticleRecycler : public Component {
 public:
  Ref<ParticleSystem> e;
  float duration = 0;  // From the start. 0 stands for one round of the effect, which its last particles may outlive.

  void Start() override;
  void Play();

 private:
  void SelfRecycle();
};

}  // namespace korva
