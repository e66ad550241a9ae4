// Drives the ad mediation service: paces interstitials, retries loads, keeps the flags that say what is on the screen,
// and reports the funnel and every paid impression. The game reaches it only through GlobalController.
#pragma once

#include "game/core/singleton.h"

namespace korva {

struct AdInfo;

class MAXAdsController : public Singleton<MAXAdsController> {
 public:
  std::string sdkKey;
  std::string adUnitIdBanner, adUnitIdInter, adUnitIdReward, adUnitIdMREC, adUnitIdAOA;

  // The pacing, which remote values replace. Times are seconds of game time, and days count from 1.
  float TimeShowAds = 20, TimeShowSwitchAppAds = 20;
  int InterStartLevel = 2;
  bool noInter = false;
  float adHiddenDelay = 3;  // How long a closed interstitial or video still counts as on the screen.

  bool UseAOA = false;  // App-open ads come from this network. Set at the start, by the region.
  bool IsMRECAdsResizedByUI = false;

  void Start() override;

  void ShowInter(const std::string& placement, bool switchApp);
  // `callback` is raised when the video pays. Without a video that is ready, nothing happens.
  void ShowRewarded(const Event<>& callback, const std::string& placement);
  void ShowBanner();
  void HideBanner();
  // One that has not loaded is created again, for a later request.
  void ShowMREC();
  void HideMREC();
  // Whether an ad is now showing; `onClose` runs when it is closed.
  bool ShowAOA(Action onClose);

  bool IsShowingFullscreenAds() const { return isRewardShowing || isInterShowing; }
  bool IsRewardReady() const;
  void LoadInterstitial();
  void LoadRewardedAd();
  void LoadAndShowCmpFlow();
  float GetAdPixelPosition(float pixelSize) const;

 private:
  void OnSdkInitialized();
  void LoadAds();
  void SetUpInterstitials();
  void SetUpRewardedAds();
  void SetUpBanner();
  void SetUpMREC();
  void CreateMREC();
  void LoadAOA();
  void OnAppOpenDismissedEvent();
  void OnAppOpenDisplayFailedEvent();
  void OnAdRevenuePaidEvent(const AdInfo* ad);
  // Nothing follows from a click on the medium rectangle, or from its going.
  void OnMRecAdClickedEvent() {}
  void OnMRecAdCollapsedEvent() {}
  // Revenue has the one handler above, so these must not report it again. The second is not subscribed.
  void OnMRecAdRevenuePaidEvent() {}
  void OnRewardedAdRevenuePaidEvent() {}

  bool MayShowInter(bool switchApp) const;
  void RetryLoad(int& attempts, void (MAXAdsController::*load)());
  void SetShowing(bool& isShowing, RoutineId& release);
  Routine CoRelease(bool& isShowing);

  bool areAdsRefused = false;  // The test switch is on, or consent is needed and lacking.
  int retryAttemptInter = 0, retryAttemptReward = 0;
  double lastTimeShowAd = 0;
  bool isInterShowing = false, isRewardShowing = false, isShowingAOA = false, isMRECAdReady = false;
  RoutineId interRelease = RoutineId::None, rewardRelease = RoutineId::None;
  Event<> onRewarded;
  Action onAOADismissed;
};

}  // namespace korva
