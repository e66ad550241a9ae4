// STARTER
#pragma once

#include "game/core/singleton.h"

namespace korva {

class MiniGame : public Component {
 public:
  void Show() {}
};

}  // namespace korva
