// Drives the second ad network. It serves the app-open ad outside the mediation's region, and stands in when an
// interstitial of the mediation fails to display. No screen uses its native ads, its banner or its consent form.
#pragma once

#include <chrono>

#include "game/core/singleton.h"
#include "sdk/ad_network_sdk.h"

namespace korva {

class NativeAdsObject;

class GoogleAdsController : public Singleton<GoogleAdsController> {
 public:
  std::string app_id, aoa_unit_id, collap_ad_unit_id, inter_unit_id, native_unit_id;
  bool OverrideAOARemoteSetting = false;
  bool ShowConsentForm = false;
  int CollapAdsLevels = 3;  // A remote value replaces it.
  ObjectRef icon;

  bool AOAEnable = false;  // App-open ads come from this network. Set at the start, by the region.
  bool IsInitialized = false;
  bool isShowingAOAAd = false;

  void Start() override;
  void Update() override;

  // A load that fails is not tried again, and an ad that has loaded never expires.
  void LoadAOA();
  bool IsAOAAdAvailable() const { return aoaAd != nullptr; }
  // Whether an ad is now showing. `onClose` runs when it is closed, but not when it fails to present.
  bool ShowAOAAdIfAvailable(Action onClose);

  void LoadInterstitialAd();
  void ShowInterstitialAd();
  bool IsShowingInterstitial() const { return isShowingInterstitial; }

  void RequestNativeAd();
  void RequestNativeAdForLevelSelector();
  void RequestNativeAdForSpecialLevelPopup();
  void RequestNativeAdForSpecialLevelSelector();
  // The layout that is to receive the next general ad.
  void ParseNativeAdsObject(Ref<NativeAdsObject> layout) { nao = layout; }
  void ParseNativeAdTo(Ref<NativeAdsObject> layout);
  // Each uses up its slot's ad, and asks for another.
  void ParseNativeAdToLevelSelector(Ref<NativeAdsObject> layout);
  void ParseNativeAdToSpecialLevelPopup(Ref<NativeAdsObject> layout);
  void ParseNativeAdToSpecialLevelSelector(Ref<NativeAdsObject> layout);

  void LoadBannerAd(bool isCollapsible);
  void OnConsentInfoUpdated(const AdError& consentError);

 private:
  void Init();
  void OnInit();

  void HandleAdDidDismissFullScreenContent();
  void HandleAdFailedToPresentFullScreenContent(const std::string& error);
  void HandleAdDidPresentFullScreenContent();
  void HandleAdDidRecordImpression();
  void HandlePaidEvent(const AdValue& value);
  void ReplaceAOA();

  void RegisterEventHandlers(FullScreenAd& ad);
  void ReplaceInterstitial();

  void LoadNativeAd(std::string_view requestLine, Callback<NativeAdRef> onLoaded);
  void RequestForSlot(NativeAdRef& slot, const char* requestLine, const char* loadedLine);

  FullScreenAdRef aoaAd, _interstitialAd;
  std::chrono::system_clock::time_point loadTime;
  Action onAOADismissed;
  bool isShowingInterstitial = false;

  NativeAdRef nativeAd, nativeAdForLevelSelector, nativeAdForSpecialLevelPopup, nativeAdForSpecialLevelSelector;
  bool nativeAdLoaded = false;  // The general ad waits for its layout.
  Ref<NativeAdsObject> nao;
};

}  // namespace korva
