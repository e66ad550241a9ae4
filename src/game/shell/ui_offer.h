// The coin offer, which opens when a bundle costs more coins than the player has.
#pragma once

#include "game/shell/pop_up.h"

namespace korva {

class ConsumableShopBundle;

class UIOffer : public PopUp {
 public:
  std::vector<Ref<ConsumableShopBundle>> consumableBundles;
  Callback<Ref<ConsumableShopBundle>> onGetAction;  // Runs once, after a grant.

  void Show() override;
  void SetUp();
  void OnGet(Ref<ConsumableShopBundle> item);
};

}  // namespace korva
