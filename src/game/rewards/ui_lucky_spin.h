// STARTER
#pragma once

#include "game/core/singleton.h"

namespace korva {

class UILuckySpin : public Component {
 public:
  void Show() {}
  void CheckFreeSpin() {}
};

}  // namespace korva
