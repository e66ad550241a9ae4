// STARTER
#pragma once

#include "game/core/singleton.h"

namespace korva {

class UIRequestDialog : public Component {
 public:
  void ShowUp(const std::string&, const std::string&, const std::string&, Action callback, float, bool) { callback(); }
};

}  // namespace korva
