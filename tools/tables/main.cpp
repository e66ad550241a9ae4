// Checks baked assets the way the game does: by building both scenes, which reads every table and looks up every
// picture, rig and sound that they start with.
#include <fmt/format.h>

#include "engine/app/app.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "scenes/game_scene.h"
#include "scenes/splash_scene.h"

int main(int argc, char** argv) try {
  using namespace korva;
  if (argc != 2) throw std::invalid_argument("usage: korvanest-tables BAKED_FOLDER");
  App app;
  Assets::Open(argv[1], 1);
  World::SetEditing(true);  // Nothing wakes.
  BuildSplashScene({});
  BuildGameScene();
} catch (const std::exception& failure) {
  fmt::print(stderr, "{}\n", failure.what());
  return 1;
}
