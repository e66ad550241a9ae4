// STARTER
#include "game/shell/game_ui_controller.h"
#include "game/shopping/ui_mini_mart.h"
#include "scenes/game_scene.h"

namespace korva {

void BuildMiniMart([[maybe_unused]] GameScene& scene) {
  scene.foods->minimart = scene.hub->miniMartUI = scene.screens.Group("MiniMart").Add<UIMiniMart>();
}

}  // namespace korva
