#include "game/core/global_controller.h"

#include "engine/device/device.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "game/core/constants.h"
#include "game/core/data_controller.h"
#include "game/services/google_ads_controller.h"
#include "game/services/max_ads_controller.h"
#include "sdk/sdk.h"
#include "sdk/social_sdk.h"
#include "sdk/store_review_sdk.h"

namespace korva {
namespace {

constexpr int kTweenCapacity = 2000;
constexpr int kFrameRate = 60;

}  // namespace

PerRun<std::string> GlobalController::StartSceneName{"Game"};
PerRun<StageScreen> GlobalController::CurrentStage;
PerRun<bool> GlobalController::IsSoundOn, GlobalController::IsBgmOn, GlobalController::IsHapticOn,
    GlobalController::IsRated, GlobalController::IsTutDone, GlobalController::IsDailyShown, GlobalController::IsDayUp;
PerRun<int> GlobalController::LoginDay, GlobalController::RewardDay, GlobalController::CurrentDayIndex,
    GlobalController::ReplayingLevel, GlobalController::ReplayCount, GlobalController::PlayTimes,
    GlobalController::TotalLoseTimes, GlobalController::CurrentLevelSpecialIndex, GlobalController::CurrentLevelInGame,
    GlobalController::NumLevelsTillSpecial;
PerRun<float> GlobalController::TotalDistance;
PerRun<LevelType> GlobalController::CurrentLevelType;

float GlobalController::ScreenRatio() { return Screen::Size().x / Screen::Size().y; }
Vec2 GlobalController::ScreenSize() { return StageCameraSize * 2 * Vec2(ScreenRatio(), 1); }
bool GlobalController::IsRu() { return Device::Region() == "RU"; }

void GlobalController::Awake() {
  Register();
  Tween::Reserve(kTweenCapacity);
  Time::SetFrameRateCap(kFrameRate);
  StartSceneName = "Game";
  CurrentStage = StageScreen::Home;
}

void GlobalController::Start() { CurrentDayIndex = SavedGame().DayIndex; }

void GlobalController::OnApplicationPause(bool isPaused) {
  appOpenCount = Prefs::GetInt(Constants::Prefs::AppOpenCount, 0);
  if (!isPaused) ShowAOA({});
}

void GlobalController::ShowRewardedVideo(Action callback, const std::string& placement) {
  if (ForTesting) return callback();
  Event<> onReward;
  onReward.Add(std::move(callback));
  MAXAdsController::Instance()->ShowRewarded(onReward, placement);
}

void GlobalController::ShowInterstitial(const std::string& placement) {
  if (!ForTesting) MAXAdsController::Instance()->ShowInter(placement, false);
}

void GlobalController::ShowBanner() {
  if (!ForTesting) MAXAdsController::Instance()->ShowBanner();
}

void GlobalController::HideBanner() { MAXAdsController::Instance()->HideBanner(); }

void GlobalController::ShowMREC() {
  isMRECAskedFor = true;
  if (!ForTesting && !mrecHolder) MAXAdsController::Instance()->ShowMREC();
}

void GlobalController::HideMREC() {
  isMRECAskedFor = false;
  MAXAdsController::Instance()->HideMREC();
}

void GlobalController::HoldMRECFor(ObjectRef screen) {
  mrecHolder = screen;
  if (isMRECAskedFor) screen ? MAXAdsController::Instance()->HideMREC() : ShowMREC();
}

bool GlobalController::ShowAOA(Action onClose) {
  if (ForTesting) return false;
  return IsRu() ? MAXAdsController::Instance()->ShowAOA(onClose)
                : GoogleAdsController::Instance()->ShowAOAAdIfAvailable(onClose);
}

void GlobalController::RateGame() {
  IsRated = true;
  Prefs::SetInt(Constants::Prefs::RateGame, 1);
  const auto launch = [](const std::optional<ReviewInfo>& info) {
    if (info) Sdk<StoreReviewSdk>().LaunchReviewFlow(*info);
  };
  Sdk<StoreReviewSdk>().RequestReviewInfo({this, launch});
}

void GlobalController::ShowLeaderboard() {
  if (Sdk<SocialSdk>().IsSignedIn()) Sdk<SocialSdk>().ShowLeaderboard();
}

}  // namespace korva
