// Plays a state and sets a trigger on an animator when its object starts.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace korva {

class Animator;

class QuickAnimPlayer : public Component {
 public:
  Ref<Animator> anim;  // By default, the one on the same object.
  std::string animName, triggerName;

  void Start() override;
};

}  // namespace korva
