// STARTER
#pragma once

#include "game/core/singleton.h"

namespace korva {

class ConsumableShopUI : public Component {
 public:
  Action OnBundlePurchaseSuccess;
  void ShowUp() {}
  void Hide() {}
};

}  // namespace korva
