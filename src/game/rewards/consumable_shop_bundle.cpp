#include "game/rewards/consumable_shop_bundle.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_button.h"

namespace korva {
namespace {

constexpr Color kTooDear = Color::Hex(0xFF0000);

}  // namespace

void ConsumableShopBundle::OnValidate() {
  if (!buttonScript) buttonScript = object()->Find<UIButton>();
}

bool ConsumableShopBundle::IsAffordable() const { return static_cast<double>(price) <= SavedGame().Coin; }

void ConsumableShopBundle::SetUp() {
  if (txtAmount) txtAmount->SetText(fmt::format("{}{}{}", prefix, fmt::group_digits(BundleData.at(0).Amount), postfix));
  if (!txtPrice) return;
  txtPrice->SetText(CostsCoins() ? fmt::to_string(price) : "");
  txtPrice->color = IsAffordable() ? kWhite : kTooDear;
}

void ConsumableShopBundle::OfferWith(Callback<Ref<ConsumableShopBundle>> grant) {
  SetUp();
  OnPurchaseSuccess.Clear();
  OnPurchaseSuccess.Add(std::move(grant));
}

void ConsumableShopBundle::OnTapPurchase() {
  if (!CostsCoins()) return Ads().ShowRewardedVideo({this, &ConsumableShopBundle::OnGetBundle}, "GetBundle");
  if (!IsAffordable()) return Hub().ShowCoinOfferPopup({this, &ConsumableShopBundle::OnGetMoreCoin});
  const int charge = static_cast<int>(price);
  SavedGame().AddCoin(-charge);
  Hub().UpdateCoin({}, -charge);
  SaveGame();
  OnGetBundle();
}

}  // namespace korva
