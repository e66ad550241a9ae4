// Whether an object can be seen, for work that is only worth doing then.
#pragma once

#include "engine/scene/object.h"

namespace korva {

// A disabled component counts as none.
template <class T>
T* FindEnabled(const Object& object) {
  T* const component = object.Find<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

// True when it is inactive or under a canvas group of alpha 0.
bool IsHidden(const Object& object);

}  // namespace korva
