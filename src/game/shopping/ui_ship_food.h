// STARTER
#pragma once

#include "game/core/singleton.h"

namespace korva {

class UIShipFood : public Component {
 public:
  void Show() {}
  void Hide() {}
};

}  // namespace korva
