// STARTER
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_new_item.h"
#include "scenes/game_scene.h"

namespace korva {

void BuildNewItem([[maybe_unused]] GameScene& scene) {
  scene.hub->uiNewItem = scene.popups.Group("NewItem").Add<UINewItem>();
}

}  // namespace korva
