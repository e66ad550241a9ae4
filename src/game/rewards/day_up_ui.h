// STARTER
#pragma once

#include "game/core/singleton.h"

namespace korva {

class DayUpUI : public Component {
 public:
  float currentProgress = 0;
  void ShowUp() {}
};

}  // namespace korva
