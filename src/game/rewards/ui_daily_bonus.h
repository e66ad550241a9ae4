// STARTER
#pragma once

#include "game/core/singleton.h"

namespace korva {

class UIDailyBonus : public Component {
 public:
  void CheckAndShow() {}
};

}  // namespace korva
