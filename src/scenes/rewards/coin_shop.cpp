// STARTER
#include "game/rewards/consumable_shop_ui.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_offer.h"
#include "scenes/game_scene.h"

namespace korva {

void BuildCoinShop([[maybe_unused]] GameScene& scene) {
  scene.hub->consumableShop = scene.dialogs.Group("CoinShop").Add<ConsumableShopUI>();
  scene.hub->coinOfferPopup = scene.dialogs.Group("CoinOffer").Add<UIOffer>();
}

}  // namespace korva
