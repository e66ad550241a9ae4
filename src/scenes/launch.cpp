#include "scenes/launch.h"

#include "engine/scene/scenes.h"
#include "scenes/game_scene.h"
#include "scenes/splash_scene.h"

namespace korva {

void Launch(const LaunchOptions& options) {
  Scenes::Register("Splash", [options] { BuildSplashScene(options); }, {"splash", "ui", "aura"});
  // Loaded during the splash: what Home shows first. The other screens' pages come behind the cover that each opens
  // under, or as they are first drawn: at a phone's size all the pages together would not fit its memory.
  Scenes::Register("Game", BuildGameScene, {"character", "ads", "dish_menu", "decor", "chat", "live"});
  Scenes::Load("Splash");
}

}  // namespace korva
