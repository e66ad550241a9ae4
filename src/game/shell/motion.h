// The small moves that screens have in common.
#pragma once

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace korva {

// Sets the scale to `from` at once, and grows it to 1.
inline Tween GrowFrom(ObjectRef object, float from, float duration, Ease ease = Ease::linear) {
  object->SetScale(from);
  return Tween::Scale(object, 1, duration).Eased(ease);
}

// Swells to `peak` and comes back to 1. The tween is that of the way back.
inline Tween Pulse(ObjectRef object, float peak, float out, float back) {
  Tween::Scale(object, peak, out);
  return Tween::Scale(object, 1, back).Delay(out);
}

inline void SetAllActive(const std::vector<ObjectRef>& objects, bool isActive) {
  for (const ObjectRef& object : objects) object->SetActive(isActive);
}

}  // namespace korva
