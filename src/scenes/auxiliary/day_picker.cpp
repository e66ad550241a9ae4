// STARTER
#include "game/shell/game_ui_controller.h"
#include "scenes/game_scene.h"

namespace korva {

void BuildDayPicker([[maybe_unused]] GameScene& scene) {}

}  // namespace korva
