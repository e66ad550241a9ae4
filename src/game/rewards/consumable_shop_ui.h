// The coin shop: a list of bundles, under the coin counter that they fill.
#pragma once

#include <map>

#include "game/rewards/consumable_shop_bundle.h"

namespace korva {

class CanvasGroup;
class ScrollView;

class ConsumableShopUI : public Component {
 public:
  std::vector<Ref<ConsumableShopBundle>> bundles;
  Ref<CanvasGroup> canvas;
  Ref<ScrollView> scrollRect;
  // Parts of the top bar, out of reach while the shop is open.
  ObjectRef btnSetting, btnCoinPlus;
  Ref<UIButton> buttonCoinField;
  ObjectRef scalingItem;  // Optional.
  float scalingFactor = 1;
  // The purchase that was short of coins. It is never run: coins are spent only on a fresh tap.
  Action OnBundlePurchaseSuccess;

  void Start() override { SetUp(); }
  void Layout() override;

  void SetUp();
  void ShowUp();
  void Hide();
  void OnGet(Ref<ConsumableShopBundle> item);

 private:
  std::map<BundleID, Ref<ConsumableShopBundle>> dictBundles;
  bool isOpen = false, isBtnSettingActive = false;
};

}  // namespace korva
