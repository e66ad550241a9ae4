// The app's scenes. One is open at a time; a new one takes its place at the start of a frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korva {

// A load under way. While activation is not allowed, the open scene goes on.
struct SceneLoad {
  bool allowSceneActivation = true;
};

namespace Scenes {

// `atlases` are those that the scene shows first; its first load decodes them in the background.
void Register(std::string name, std::function<void()> build, std::vector<std::string> atlases = {});

// Replaces any load under way. Throws for an unknown name.
std::shared_ptr<SceneLoad> Load(const std::string& name);
const std::string& ActiveName();

// For App. Returns whether a scene opened.
bool ActivateLoaded();

}  // namespace Scenes
}  // namespace korva
