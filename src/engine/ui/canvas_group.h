// Fades and gates everything under its object. Alpha 0 alone does not let presses through.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;
  // When false, presses still stop here but reach no handler under the group.
  bool interactable = true;
};

}  // namespace korva
