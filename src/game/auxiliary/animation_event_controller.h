// The target of animation events that carry a number: it passes them on, if anybody listens.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class AnimationEventController : public Component {
 public:
  Callback<int> EventCallback;

  void OnEventState(int state) { EventCallback(state); }
};

}  // namespace korva
