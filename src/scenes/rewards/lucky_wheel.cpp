// STARTER
#include "game/rewards/ui_lucky_spin.h"
#include "game/shell/game_ui_controller.h"
#include "scenes/game_scene.h"

namespace korva {

void BuildLuckyWheel([[maybe_unused]] GameScene& scene) {
  scene.hub->uiLuckySpin = scene.dialogs.Group("LuckyWheel").Add<UILuckySpin>();
}

}  // namespace korva
