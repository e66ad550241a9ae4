// STARTER
#pragma once

#include "game/core/singleton.h"

namespace korva {

class UIBlindBag : public Component {
 public:
  void ShowUp(bool) {}
};

}  // namespace korva
