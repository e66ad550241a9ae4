// STARTER
#include "game/rewards/ui_daily_mission.h"
#include "game/shell/game_ui_controller.h"
#include "scenes/game_scene.h"

namespace korva {

void BuildMissions([[maybe_unused]] GameScene& scene) {
  scene.hub->dailyMission = scene.dialogs.Group("Missions").Add<UIDailyMission>();
}

}  // namespace korva
