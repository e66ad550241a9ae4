// STARTER
#include "game/rewards/day_up_ui.h"
#include "game/shell/game_ui_controller.h"
#include "scenes/game_scene.h"

namespace korva {

void BuildNewDay([[maybe_unused]] GameScene& scene) { scene.hub->dayUp = scene.dialogs.Group("NewDay").Add<DayUpUI>(); }

}  // namespace korva
