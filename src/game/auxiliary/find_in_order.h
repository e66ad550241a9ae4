// The search that the asset replacers share.
#pragma once

#include "engine/core/toolchain.h"
#include "engine/scene/world.h"

namespace korva {

// Every component of a type on an active object that passes the test, ordered by identity.
template <class T, class Test>
std::vector<Ref<T>> FindInOrder(Test isWanted) {
  std::vector<Ref<T>> found = FindObjectsOfType<T>();
  std::erase_if(found, [&](const Ref<T>& each) { return !isWanted(*each); });
  ranges::sort(found, {}, [](const Ref<T>& each) { return each.id().slot; });
  return found;
}

}  // namespace korva
