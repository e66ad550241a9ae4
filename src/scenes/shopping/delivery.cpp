// STARTER
#include "game/shell/game_ui_controller.h"
#include "game/shopping/ui_ship_food.h"
#include "scenes/game_scene.h"

namespace korva {

void BuildDelivery([[maybe_unused]] GameScene& scene) {
  scene.hub->shipFoodUI = scene.screens.Group("Delivery").Add<UIShipFood>();
}

}  // namespace korva
