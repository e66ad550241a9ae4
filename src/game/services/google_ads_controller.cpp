/*
 * Loads, shows and replaces the second network's ads: an app-open ad, an interstitial, native ads
 * and a banner. Start leads to OnInit, which asks for the first full-screen ads. When one of these
 * closes or fails to open, it is dropped and the next is loaded. Native ads wait in slots, one
 * general and one for each of three screens; laying out a screen's ad empties its slot and asks
 * for another. The two showing flags keep an app-open ad from coming over another full-screen ad.
 */
#include "game/services/google_ads_controller.h"

#include "engine/core/log.h"
#include "game/core/global_controller.h"
#include "game/services/max_ads_controller.h"
#include "game/services/native_ads_object.h"
#include "sdk/sdk.h"

namespace korva {
namespace {

AdNetworkSdk& Network() { return Sdk<AdNetworkSdk>(); }

// Whether there was an ad to use up.
bool LayOut(NativeAdRef& slot, NativeAdsObject& layout) {
  // The layout is handed the slot even when it is empty, and before it is cleared.
  layout.Parse(slot);
  // Empties the slot and tells whether it was full. The clearing matters to the callers, whose
  // next request RequestForSlot would turn down while an ad is still there.
  return std::exchange(slot, {}) != nullptr;
}

}  // namespace

void GoogleAdsController::Start() {
  // Set before Init, because OnInit reads it to decide on the app-open ad.
  AOAEnable = !GlobalController::IsRu();
  Init();
}

void GoogleAdsController::Init() {
  Log::Info("The second ad network is initialising.");
  Network().Initialize({this, &GoogleAdsController::OnInit});
}

void GoogleAdsController::OnInit() {
  Log::Info("The second ad network is ready; its app-open ads are {}.", AOAEnable ? "enabled" : "disabled");
  IsInitialized = true;
  if (AOAEnable) LoadAOA();
  // In testing no interstitial is requested. An app-open ad may still be loaded, but
  // ShowAOAAdIfAvailable will refuse it.
  if (!Ads().ForTesting) LoadInterstitialAd();
}

// The app-open ad.

void GoogleAdsController::LoadAOA() {
  Log::Info("Loading an app-open ad.");
  // A failed load is only logged; aoaAd and loadTime stay as they were.
  const auto onResult = [this](FullScreenAdRef ad, const AdError& error) {
    if (error) return Log::Error("Failed to load the AOA. (reason: {0})", *error);
    aoaAd = std::move(ad);
    // Stamped when the ad arrives, not when it was asked for.
    loadTime = std::chrono::system_clock::now();
  };
  Network().LoadAppOpenAd(aoa_unit_id, {}, {this, onResult});
}

// False means that nothing was shown and that onClose was neither kept nor called, so the caller
// has to carry on by itself.
bool GoogleAdsController::ShowAOAAdIfAvailable(Action onClose) {
  if (Ads().ForTesting || !IsAOAAdAvailable() || isShowingAOAAd || !AOAEnable || isShowingInterstitial) return false;
  // There may be no mediation controller, which counts as showing nothing.
  if (const auto mediation = MAXAdsController::Instance(); mediation && mediation->IsShowingFullscreenAds())
    return false;

  onAOADismissed = std::move(onClose);
  // The handlers go on just before the ad is shown, and once for each ad: isShowingAOAAd turns
  // down a second call until ReplaceAOA has dropped this one.
  aoaAd->closed.Add(this, &GoogleAdsController::HandleAdDidDismissFullScreenContent);
  aoaAd->failedToOpen.Add(this, &GoogleAdsController::HandleAdFailedToPresentFullScreenContent);
  aoaAd->opened.Add(this, &GoogleAdsController::HandleAdDidPresentFullScreenContent);
  aoaAd->impressionRecorded.Add(this, &GoogleAdsController::HandleAdDidRecordImpression);
  aoaAd->paid.Add(this, &GoogleAdsController::HandlePaidEvent);
  // Raised here without waiting for the opened event, so that a call in between is refused too.
  isShowingAOAAd = true;
  aoaAd->Show();
  return true;
}

void GoogleAdsController::ReplaceAOA() {
  aoaAd.reset();
  isShowingAOAAd = false;
  LoadAOA();
}

// The replacement comes before the callback, which therefore finds the flag down and the next load
// already requested.
void GoogleAdsController::HandleAdDidDismissFullScreenContent() {
  Log::Info("Closed app open ad");
  ReplaceAOA();
  onAOADismissed();
}

void GoogleAdsController::HandleAdFailedToPresentFullScreenContent(const std::string& error) {
  Log::Info("Failed to present the ad (reason: {0})", error);
  ReplaceAOA();
}

void GoogleAdsController::HandleAdDidPresentFullScreenContent() {
  Log::Info("Displayed app open ad");
  isShowingAOAAd = true;
}

void GoogleAdsController::HandleAdDidRecordImpression() { Log::Info("Recorded ad impression"); }

// The payment is logged and goes no further.
void GoogleAdsController::HandlePaidEvent(const AdValue& value) {
  Log::Info("Received paid event. (currency: {0}, value: {1}", value.currencyCode, value.value);
}

// The fallback interstitial.

void GoogleAdsController::LoadInterstitialAd() {
  // The slot is emptied before Destroy runs, so nothing called from there can reach the old ad
  // through it.
  if (_interstitialAd) std::exchange(_interstitialAd, {})->Destroy();
  Log::Info("Loading the interstitial ad.");
  const auto onResult = [this](FullScreenAdRef ad, const AdError& error) {
    // A missing ad counts as a failure even without an error, hence the empty text as a fallback.
    if (!ad || error) return Log::Error("interstitial ad failed to load an ad with error : {}", error.value_or(""));
    Log::Info("Interstitial ad loaded with response : {}", ad->ResponseInfo());
    _interstitialAd = std::move(ad);
    // Attached on arrival, so each interstitial gets its handlers once, however often showing it
    // is tried.
    RegisterEventHandlers(*_interstitialAd);
  };
  Network().LoadInterstitial(inter_unit_id, {}, {this, onResult});
}

void GoogleAdsController::ShowInterstitialAd() {
  // Returns before the flag is raised, so a failed attempt does not hold back app-open ads.
  if (!_interstitialAd || !_interstitialAd->CanShow()) return Log::Error("Interstitial ad is not ready yet.");
  Log::Info("Showing interstitial ad.");
  isShowingInterstitial = true;  // Or the return from it would bring an app-open ad at once.
  _interstitialAd->Show();
}

// Four of the events are only logged. Closing and failing to open both lead to
// ReplaceInterstitial.
void GoogleAdsController::RegisterEventHandlers(FullScreenAd& ad) {
  ad.paid.Add(this,
              [](const AdValue& paid) { Log::Info("Interstitial ad paid {0} {1}.", paid.value, paid.currencyCode); });
  ad.impressionRecorded.Add(this, [] { Log::Info("Interstitial ad recorded an impression."); });
  ad.clicked.Add(this, [] { Log::Info("Interstitial ad was clicked."); });
  ad.opened.Add(this, [] { Log::Info("Interstitial ad full screen content opened."); });
  ad.closed.Add(this, [this] {
    Log::Info("Interstitial ad full screen content closed.");
    ReplaceInterstitial();
  });
  ad.failedToOpen.Add(this, [this](const std::string& error) {
    Log::Error("Interstitial ad failed to open full screen content with error : {}", error);
    ReplaceInterstitial();
  });
}

// Both endings must come through here, or the flag would stay up and ShowAOAAdIfAvailable would go
// on refusing. The load then destroys the ad just used.
void GoogleAdsController::ReplaceInterstitial() {
  isShowingInterstitial = false;
  LoadInterstitialAd();
}

// Native ads.

void GoogleAdsController::LoadNativeAd(std::string_view requestLine, Callback<NativeAdRef> onLoaded) {
  if (Ads().ForTesting) return;
  Log::Info("{}", requestLine);
  const auto onFailed = [](const std::string& message) { Log::Info("Native ad failed to load: {}", message); };
  Network().LoadNativeAd(native_unit_id, {}, std::move(onLoaded), {this, onFailed});
}

// The flag means an ad that Update has not yet laid out, not that nativeAd is filled. Once it has
// been laid out, a new request may replace it.
void GoogleAdsController::RequestNativeAd() {
  if (nativeAdLoaded) return;
  const auto onLoaded = [this](NativeAdRef ad) {
    Log::Info("Native ad loaded.");
    nativeAd = std::move(ad);
    // Raised once the ad is in place, since Update takes the flag as leave to read it.
    nativeAdLoaded = true;
  };
  LoadNativeAd("Request native ad", {this, onLoaded});
}

void GoogleAdsController::RequestForSlot(NativeAdRef& slot, const char* requestLine, const char* loadedLine) {
  if (slot) return;
  // The slot is held by reference until the ad arrives, so it has to outlive the load. The callers
  // pass members of this controller, and string literals for the log line.
  const auto onLoaded = [&slot, loadedLine](NativeAdRef ad) {
    Log::Info("{}", loadedLine);
    slot = std::move(ad);
  };
  LoadNativeAd(requestLine, {this, onLoaded});
}

void GoogleAdsController::RequestNativeAdForLevelSelector() {
  RequestForSlot(nativeAdForLevelSelector, "Request native ad for level selector",
                 "Native ad loaded for level selector.");
}

void GoogleAdsController::RequestNativeAdForSpecialLevelPopup() {
  RequestForSlot(nativeAdForSpecialLevelPopup, "Request native ad for special level",
                 "Native ad loaded for special level.");
}

void GoogleAdsController::RequestNativeAdForSpecialLevelSelector() {
  RequestForSlot(nativeAdForSpecialLevelSelector, "Request native ad for special level selector",
                 "Native ad loaded for special level selector.");
}

void GoogleAdsController::Update() {
  // Without a layout in nao the flag stays up: the ad waits, and RequestNativeAd asks for no
  // other.
  if (!nativeAdLoaded || !nao) return;
  nativeAdLoaded = false;
  nao->Parse(nativeAd);
}

// The general ad stays in its slot, so it can be laid out again elsewhere, and no new one is
// requested.
void GoogleAdsController::ParseNativeAdTo(Ref<NativeAdsObject> layout) {
  if (nativeAd) layout->Parse(nativeAd);
}

// Only an ad used up is replaced. With an empty slot nothing is requested, so the first request
// has to come from elsewhere; the same holds for the two methods below.
void GoogleAdsController::ParseNativeAdToLevelSelector(Ref<NativeAdsObject> layout) {
  if (LayOut(nativeAdForLevelSelector, *layout)) RequestNativeAdForLevelSelector();
}

void GoogleAdsController::ParseNativeAdToSpecialLevelPopup(Ref<NativeAdsObject> layout) {
  if (LayOut(nativeAdForSpecialLevelPopup, *layout)) RequestNativeAdForSpecialLevelPopup();
}

void GoogleAdsController::ParseNativeAdToSpecialLevelSelector(Ref<NativeAdsObject> layout) {
  if (LayOut(nativeAdForSpecialLevelSelector, *layout)) RequestNativeAdForSpecialLevelSelector();
}

// The banner and the consent form.

void GoogleAdsController::LoadBannerAd(bool isCollapsible) {
  AdRequest request;
  // The extra names the same edge as the banner's position below. Without it the same unit is
  // asked for a plain banner.
  if (isCollapsible) request.extras["collapsible"] = "bottom";
  Network().LoadBanner(collap_ad_unit_id, AdNetworkSdk::BannerSize::Standard, AdNetworkSdk::BannerPosition::Bottom,
                       request);
}

void GoogleAdsController::OnConsentInfoUpdated(const AdError& consentError) {
  const auto logError = [](const AdError& error) {
    if (error) Log::Error("{}", *error);
  };
  // An error in the update ends the matter before a form is asked for. The same logger serves as
  // the form's callback, where an empty error means success and logs nothing.
  if (consentError) return logError(consentError);
  if (ShowConsentForm) Network().LoadAndShowConsentFormIfRequired({this, logError});
}

}  // namespace korva
