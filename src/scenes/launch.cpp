#include "scenes/launch.h"

#include "engine/scene/scenes.h"
#include "scenes/game_scene.h"
#include "scenes/splash_scene.h"

namespace korva {

void Launch(const LaunchOptions& options) {
  Scenes::Register("Splash", [options] { BuildSplashScene(options); }, {"splash", "ui", "aura"});
  Scenes::Register("Game", BuildGameScene, {"character", "decor", "chat"});
  Scenes::Load("Splash");
}

}  // namespace korva
