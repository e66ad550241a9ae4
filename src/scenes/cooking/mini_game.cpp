// STARTER
#include "game/cooking/mini_game.h"
#include "game/shell/game_ui_controller.h"
#include "scenes/game_scene.h"

namespace korva {

void BuildMiniGame([[maybe_unused]] GameScene& scene) {
  scene.hub->uiMiniGame = scene.screens.Group("MiniGame").Add<MiniGame>();
}

}  // namespace korva
