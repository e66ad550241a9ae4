#include "engine/scene/scenes.h"

#include <map>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/core/per_run.h"
#include "engine/scene/world.h"

namespace korva::Scenes {
namespace {

struct Recipe {
  std::function<void()> build;
  std::vector<std::string> atlases;
  bool isLoaded = false;
};
struct State {
  std::map<std::string, Recipe> recipes;
  std::string active, loading;
  std::shared_ptr<SceneLoad> load;
};
PerRun<State> scenes;

}  // namespace

void Register(std::string name, std::function<void()> build, std::vector<std::string> atlases) {
  scenes->recipes[std::move(name)] = {std::move(build), std::move(atlases)};
}

std::shared_ptr<SceneLoad> Load(const std::string& name) {
  if (!scenes->recipes.contains(name)) throw std::invalid_argument("there is no scene named " + name);
  // Once: a scene that opens again finds what it shows first on the device, or has it loaded behind the curtain that
  // it opens under, and its other pages load as they are needed.
  Recipe& recipe = scenes->recipes[name];
  if (!std::exchange(recipe.isLoaded, true)) {
    for (const std::string& atlas : recipe.atlases) Assets::Prefetch(atlas);
  }
  scenes->loading = name;
  return scenes->load = std::make_shared<SceneLoad>();
}

const std::string& ActiveName() { return scenes->active; }

bool ActivateLoaded() {
  if (!scenes->load || !scenes->load->allowSceneActivation) return false;
  scenes->load.reset();
  World::ClearScene();
  scenes->active = scenes->loading;
  World::Build(scenes->recipes[scenes->active].build);
  return true;
}

}  // namespace korva::Scenes
