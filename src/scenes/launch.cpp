#include "scenes/launch.h"

#include "engine/scene/scenes.h"
#include "scenes/game_scene.h"
#include "scenes/splash_scene.h"

namespace korva {

void Launch(const LaunchOptions& options) {
  Scenes::Register("Splash", [options] { BuildSplashScene(options); }, {"splash", "ui", "aura"});
  // Loaded during the splash: what is large, and what a screen needs together with much else.
  Scenes::Register("Game", BuildGameScene,
                   {"character", "ads", "dish_menu", "decor", "chat", "kitchen", "ingredients", "sushi", "sushi_sheets",
                    "sushi_beds", "sushi_fillings", "live", "mart_shelf", "mart", "sushi_bar", "customers"});
  Scenes::Load("Splash");
}

}  // namespace korva
