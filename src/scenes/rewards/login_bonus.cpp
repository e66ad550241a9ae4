// STARTER
#include "game/rewards/ui_daily_bonus.h"
#include "game/shell/game_ui_controller.h"
#include "scenes/game_scene.h"

namespace korva {

void BuildLoginBonus([[maybe_unused]] GameScene& scene) {
  scene.hub->uiDailyBonus = scene.dialogs.Group("LoginBonus").Add<UIDailyBonus>();
}

}  // namespace korva
