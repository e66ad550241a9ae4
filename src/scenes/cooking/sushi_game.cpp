// STARTER
#include "game/cooking/sushi_roll_game.h"
#include "game/core/stage_controller.h"
#include "game/shell/game_ui_controller.h"
#include "scenes/game_scene.h"

namespace korva {

void BuildSushiGame([[maybe_unused]] GameScene& scene) {
  scene.hub->sushiRollGame = scene.screens.Group("SushiRoll").Fill().Hidden();
  scene.stage->sushiGamePrefab = [](ObjectRef parent) {
    return Node(parent).Group("SushiGame").Inactive().Add<SushiRollGame>();
  };
}

}  // namespace korva
