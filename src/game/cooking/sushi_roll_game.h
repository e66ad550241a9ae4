// STARTER
#pragma once

#include "game/core/singleton.h"

namespace korva {

class UISushiRoll;

class SushiRollGame : public Component {
 public:
  void SetUp(Ref<UISushiRoll>) {}
};

}  // namespace korva
