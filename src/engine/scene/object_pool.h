// Objects of one template made ahead of need. They wait, inactive, under a shelf object that owns them.
#pragma once

#include "engine/scene/world.h"

namespace korva {

class ObjectPool {
 public:
  ObjectPool(Template<Object> prefab, int size, ObjectRef shelf) : prefab_(std::move(prefab)) {
    World::Build([&] {
      for (int i = 0; i < size; ++i) waiting_.emplace_back(prefab_(shelf))->SetActive(false);
    });
  }

  // Makes a new object when the pool has run dry.
  ObjectRef Spawn(ObjectRef parent) {
    if (waiting_.empty()) return Instantiate(prefab_, parent);
    const ObjectRef object = waiting_.back();
    waiting_.pop_back();
    object->SetParent(parent, false);
    object->SetActive(true);
    return object;
  }

 private:
  Template<Object> prefab_;
  std::vector<ObjectRef> waiting_;
};

}  // namespace korva
