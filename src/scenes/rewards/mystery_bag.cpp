// STARTER
#include "game/rewards/ui_blind_bag.h"
#include "game/shell/game_ui_controller.h"
#include "scenes/game_scene.h"

namespace korva {

void BuildMysteryBag([[maybe_unused]] GameScene& scene) {
  scene.hub->uiBlindBag = scene.dialogs.Group("MysteryBag").Add<UIBlindBag>();
}

}  // namespace korva
