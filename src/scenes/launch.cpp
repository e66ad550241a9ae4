#include "scenes/launch.h"

#include "engine/scene/scenes.h"

namespace korva {

void Launch(const LaunchOptions&) {
  Scenes::Register("Splash", [] {});
  Scenes::Load("Splash");
}

}  // namespace korva
