// The keep-alive object: the services under it live for the whole run.
#pragma once

#include "game/core/singleton.h"

namespace korva {

class DontDestroyController : public SelfRegistering<DontDestroyController> {
 public:
  void Awake() override {
    // The services under a second copy must not wake: they would take the first ones' places, and go with it.
    if (Instance()) object()->SetActive(false);
    RegisterForTheRun();
  }
};

}  // namespace korva
