// STARTER
#pragma once

#include "engine/assets/assets.h"
#include "game/core/singleton.h"

namespace korva {

class PetController : public Singleton<PetController> {
 public:
  RigRef GetDataAsset(int) const { return {}; }
  void ChangeSkin(int) {}
  void ResetStates() {}
};

}  // namespace korva
