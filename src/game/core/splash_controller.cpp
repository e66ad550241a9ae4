#include "game/core/splash_controller.h"

#include <limits>

#include "engine/storage/prefs.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/text.h"
#include "game/core/constants.h"
#include "game/core/global_controller.h"
#include "game/services/google_ads_controller.h"
#include "game/shell/ui_progress.h"

namespace korva {
namespace {

constexpr float kTestingLoadTime = 0.2f;
constexpr float kDotInterval = 0.5f;
constexpr int kMostDots = 3;

}  // namespace

void SplashController::Start() {
  if (GlobalController::Instance()->ForTesting) loadTime = kTestingLoadTime;
  appOpen = std::min(Prefs::GetInt(Constants::Prefs::AppOpenCount, 0), std::numeric_limits<int>::max() - 1) + 1;
  Prefs::SetInt(Constants::Prefs::AppOpenCount, appOpen);

  loadSceneAsync = Scenes::Load(sceneToLoad);
  loadSceneAsync->allowSceneActivation = false;
  showAOA = true;
  GlobalController::StartSceneName = "Splash";

  loadingBar->SetProgress(progressAtStart, 0, 0, {this, [] {}});
  loadingBar->SetProgress(1, 0, loadTime, {this, [this] { isDoneLoading = true; }});
  for (const auto& scaler : canvasScalers) scaler->matchWidthOrHeight = GlobalController::IsScreenNarrow() ? 0 : 1;
  InvokeRepeating(&SplashController::UpdateLoadingText, kDotInterval, kDotInterval);
}

void SplashController::Update() {
  if (isDoneLoading && !GoogleAdsController::Instance()->isShowingAOAAd) {
    loadSceneAsync->allowSceneActivation = true;
  } else if (showAOA) {
    showAOA = !Ads().ShowAOA({this, &SplashController::OnAOAClosed});
  }
}

void SplashController::OnAOAClosed() {
  CancelInvoke(&SplashController::UpdateLoadingText);
  loadSceneAsync->allowSceneActivation = true;
}

void SplashController::UpdateLoadingText() {
  txtLoading->SetText("Loading" + std::string(loadingCount, '.'));
  loadingCount = (loadingCount + 1) % (kMostDots + 1);
}

}  // namespace korva
