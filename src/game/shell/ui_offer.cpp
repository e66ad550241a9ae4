/*
 * Connects OnGet to the bundles on each opening, then pays out the coins of the one obtained,
 * hands it to the waiting action and closes.
 */
#include "game/shell/ui_offer.h"

#include "game/core/data_controller.h"
#include "game/rewards/consumable_shop_bundle.h"
#include "game/shell/game_ui_controller.h"

namespace korva {

void UIOffer::Show() {
  SetUp();
  PopUp::Show();
}

void UIOffer::SetUp() {
  for (const auto& bundle : consumableBundles) bundle->OfferWith({this, &UIOffer::OnGet});
}

void UIOffer::OnGet(Ref<ConsumableShopBundle> item) {
  for (const ConsumableBundle& content : item->BundleData) {
    if (content.Type != ConsumableType::Coin) continue;
    SavedGame().AddCoin(content.Amount);
    Hub().UpdateCoin({}, content.Amount);
    SaveGame();
  }
  // The member is emptied before the action runs, so an action that sets a new one does not lose
  // it.
  std::exchange(onGetAction, {})(item);
  Hide();
}

}  // namespace korva
