// STARTER
#include "game/rewards/collection_room.h"
#include "game/shell/game_ui_controller.h"
#include "scenes/game_scene.h"

namespace korva {

void BuildDecorRoom([[maybe_unused]] GameScene& scene) {
  scene.hub->decorUI = scene.screens.Group("DecorRoom").Add<CollectionRoom>();
}

}  // namespace korva
