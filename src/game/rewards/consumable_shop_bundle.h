// A bundle on sale, for coins or for a video. Whoever shows it listens for the payment and grants its contents.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace korva {

class Text;
class UIButton;

enum class ConsumableType { Coin = 0, Pet = 1, Booster = 2, Skin = 4 };  // Only Coin grants anything.
enum class ConsumableCostType { Coin, Ads };
enum class BundleID { COIN_1 = 1, COIN_2, COIN_3, COIN_4 };

struct ConsumableBundle {
  ConsumableType Type = ConsumableType::Coin;
  ConsumableCostType CostType = ConsumableCostType::Coin;
  int Value = 0;
  int Amount = 0;
};

class ConsumableShopBundle : public Component {
 public:
  Ref<Text> txtPrice, txtAmount;  // Both optional.
  std::string prefix, postfix;    // Round the amount.
  Ref<UIButton> buttonScript;
  std::vector<ConsumableBundle> BundleData;  // The first decides what is shown and how it is paid for.
  float price = 0;
  korva::BundleID BundleID = korva::BundleID::COIN_1;
  bool IsNonConsumable = false;
  Event<Ref<ConsumableShopBundle>> OnPurchaseSuccess;

  void OnValidate() override;

  void SetUp();
  // Sets it up, with `grant` as the only listener.
  void OfferWith(Callback<Ref<ConsumableShopBundle>> grant);
  void OnTapPurchase();
  void OnGetBundle() { OnPurchaseSuccess(this); }
  void OnGetMoreCoin(Ref<ConsumableShopBundle>) { SetUp(); }

 private:
  bool CostsCoins() const { return BundleData.at(0).CostType == ConsumableCostType::Coin; }
  bool IsAffordable() const;
};

}  // namespace korva
