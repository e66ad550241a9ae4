// Fills object pools when it wakes, and spawns everything in them.
#pragma once

#include "engine/scene/object_pool.h"
#include "game/core/singleton.h"

namespace korva {

struct PoolAndInstantiate {
  int Size = 0;
  Template<Object> Prefab;
  ObjectRef Parent;
};

class ObjectPoolManager : public SelfRegistering<ObjectPoolManager> {
 public:
  std::vector<PoolAndInstantiate> lstPool;

  void Awake() override {
    Register();
    for (const PoolAndInstantiate& entry : lstPool) {
      ObjectPool pool(entry.Prefab, entry.Size, object());
      for (int i = 0; i < entry.Size; ++i) pool.Spawn(entry.Parent);
    }
  }
};

}  // namespace korva
