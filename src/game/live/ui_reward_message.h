// STARTER
#pragma once

#include "game/core/singleton.h"

namespace korva {

class UIRewardMessage : public Component {
 public:
  void ShowUp(const std::string&, int) {}
  void Hide() {}
};

}  // namespace korva
