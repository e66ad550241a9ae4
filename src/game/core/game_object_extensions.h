// Helpers for scene objects.
#pragma once

#include "engine/scene/object.h"

namespace korva::GameObjectExtensions {

// `includeChildren` reaches every descendant, active or not. Does nothing for a missing object.
inline void SetLayer(ObjectRef gameObject, int layer, bool includeChildren) {
  if (!gameObject) return;
  gameObject->layer = layer;
  if (includeChildren) gameObject->Visit([layer](Object& each) { each.layer = layer; });
}

}  // namespace korva::GameObjectExtensions
