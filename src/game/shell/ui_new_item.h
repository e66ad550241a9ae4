// STARTER
#pragma once

#include "engine/assets/assets.h"
#include "game/core/singleton.h"
#include "game/shell/pop_up.h"

namespace korva {

class UINewItem : public PopUp {
 public:
  void SetUp(SpriteRef, const std::string&, RigRef, bool) {}
  void Show() override {}
};

}  // namespace korva
