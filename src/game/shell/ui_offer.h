// STARTER
#pragma once

#include "game/core/singleton.h"
#include "game/shell/pop_up.h"

namespace korva {

class ConsumableShopBundle;

class UIOffer : public PopUp {
 public:
  Callback<Ref<ConsumableShopBundle>> onGetAction;
  void Show() override {}
};

}  // namespace korva
