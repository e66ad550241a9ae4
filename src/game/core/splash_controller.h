// The splash: counts the launch, loads the game behind a bar, and gives an app-open ad the chance to show.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace korva {

class CanvasScaler;
class Text;
class UIProgress;

class SplashController : public Component {
 public:
  std::string sceneToLoad = "Game";
  Ref<UIProgress> loadingBar;
  float loadTime = 6;
  float progressAtStart = 0;  // Where a page's loading bar had come to: the splash's goes on from there.
  std::vector<Ref<CanvasScaler>> canvasScalers;
  Ref<Text> txtLoading;

  void Start() override;
  void Update() override;

 private:
  void UpdateLoadingText();
  void OnAOAClosed();

  std::shared_ptr<SceneLoad> loadSceneAsync;
  bool isDoneLoading = false, showAOA = false;
  int appOpen = 0, loadingCount = 0;
};

}  // namespace korva
