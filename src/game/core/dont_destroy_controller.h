// The keep-alive object: the services under it live for the whole run.
#pragma once

#include "game/core/singleton.h"

namespace korva {

class DontDestroyController : public SelfRegistering<DontDestroyController> {
 public:
  void Awake() override { RegisterForTheRun(); }
};

}  // namespace korva
