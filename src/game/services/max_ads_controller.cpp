/*
 * Runs the mediation's ads from start-up to revenue reports. Start subscribes and initialises; the
 * rest waits for OnSdkInitialized, which decides whether ads are refused and, if not, wires each
 * format's events and begins loading. Interstitials and videos then go round a cycle: load, show,
 * and load again once closed or failed to display. The showing flags are shared: each show sets
 * one, the closing events clear it, and the checks before an interstitial or app-open ad read them
 * so that two do not overlap.
 */
#include "game/services/max_ads_controller.h"

#include "engine/core/log.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/services/analytics_controller.h"
#include "game/services/appsflyer_controller.h"
#include "game/services/google_ads_controller.h"
#include "sdk/analytics_sdk.h"
#include "sdk/mediation_sdk.h"
#include "sdk/sdk.h"

namespace korva {
namespace {

using Format = MediationSdk::Format;

// Caps the back-off delay at 1 << 6 = 64, and keeps the shift in range however many loads fail.
constexpr int kLongestBackOffExponent = 6;
constexpr float kBannerWidth = 320;    // In ad units,
constexpr float kMRECHalfWidth = 150;  // as is this.
// In screen pixels, unlike the two above, so it goes through GetAdPixelPosition before use.
constexpr float kMRECTopPixels = 110;
constexpr char kCurrency[] = "USD";

MediationSdk& Mediation() { return Sdk<MediationSdk>(); }

void Attribute(const std::string& eventName) { AppsflyerController::Instance()->LogEvent(eventName); }

void LogPlacement(const std::string& eventName, const AdInfo& ad) { LogEvent(eventName, "placement", ad.placement); }

}  // namespace

void MAXAdsController::Start() {
  // Must be settled before initialisation ends, because LoadAds reads it to decide whether to load
  // an app-open ad.
  UseAOA = GlobalController::IsRu();
  for (const Format format : {Format::Interstitial, Format::Rewarded, Format::Banner, Format::MRec}) {
    Mediation().Events(format).revenuePaid.Add(this, &MAXAdsController::OnAdRevenuePaidEvent);
  }
  // Subscribed before Initialize, so that the completion event cannot come before its listener.
  Mediation().initialized.Add(this, &MAXAdsController::OnSdkInitialized);
  Mediation().SetSdkKey(sdkKey);
  Mediation().Initialize();
}

void MAXAdsController::OnSdkInitialized() {
  const bool needsConsent = Mediation().GetConfiguration().consentGeography == MediationSdk::ConsentGeography::Gdpr;
  // Consent counts only where the geography asks for it; elsewhere its absence refuses nothing.
  // The load and show methods of interstitials and videos test this flag, so it must be set before
  // LoadAds runs.
  areAdsRefused = Ads().ForTesting || (needsConsent && !Mediation().HasUserConsent());
  if (!areAdsRefused) LoadAds();
  AnalyticsController::Instance()->Init();
  AppsflyerController::Instance()->Init();
  // Both events can only follow a show, so adding them after the first load misses nothing.
  Mediation().Events(Format::AppOpen).hidden.Add(this, &MAXAdsController::OnAppOpenDismissedEvent);
  Mediation().Events(Format::AppOpen).displayFailed.Add(this, &MAXAdsController::OnAppOpenDisplayFailedEvent);
}

// Belongs to initialisation and should run once, since the set-up methods add their handlers on
// every call.
void MAXAdsController::LoadAds() {
  SetUpInterstitials();
  SetUpRewardedAds();
  SetUpBanner();
  SetUpMREC();
  if (UseAOA) LoadAOA();
}

void MAXAdsController::LoadAndShowCmpFlow() { Mediation().ShowConsentFlow(); }

// Turns screen pixels into ad units: 110 pixels at a density of 2 are 55 units.
float MAXAdsController::GetAdPixelPosition(float pixelSize) const { return pixelSize / Mediation().ScreenDensity(); }

void MAXAdsController::RetryLoad(int& attempts, void (MAXAdsController::*load)()) {
  // The count goes up before the shift, so the delays run 2, 4, 8, 16, 32, 64 and then stay at 64.
  // A successful load sets the count back to 0, and the next failure starts again from 2.
  Invoke(load, 1 << std::min(++attempts, kLongestBackOffExponent));
}

// The wait after an earlier ad must not end the flag of this one.
void MAXAdsController::SetShowing(bool& isShowing, RoutineId& release) {
  StopCoroutine(release);
  isShowing = true;
}

// The reference is used after the wait, so it must name a field of this object, never a local.
// Until the wait ends, ShowAOA still sees a full-screen ad and refuses.
Routine MAXAdsController::CoRelease(bool& isShowing) {
  co_await WaitSeconds{adHiddenDelay};
  isShowing = false;
}

// Interstitials.

void MAXAdsController::SetUpInterstitials() {
  // The handlers go in before the first load at the end, so that its result is not missed.
  MediationSdk::AdEvents& on = Mediation().Events(Format::Interstitial);
  on.loaded.Add(this, [this](const AdInfo& ad) {
    retryAttemptInter = 0;
    LogPlacement("ad_inter_load", ad);
    Attribute("af_inters_successfullyloaded");
  });
  on.loadFailed.Add(this, [this](const std::string& message) {
    LogEvent("ad_inter_fail", "placement", message);
    RetryLoad(retryAttemptInter, &MAXAdsController::LoadInterstitial);
  });
  on.displayed.Add(this, [this](const AdInfo& ad) {
    SetShowing(isInterShowing, interRelease);
    LogPlacement("ad_inter_show", ad);
    Attribute("af_inters_displayed");
  });
  on.clicked.Add(this, [](const AdInfo& ad) { LogPlacement("ad_inter_click", ad); });
  // The next ad is requested at once, while the flag stays on for adHiddenDelay longer.
  on.hidden.Add(this, [this] {
    LoadInterstitial();
    interRelease = StartCoroutine(CoRelease(isInterShowing));
  });
  on.displayFailed.Add(this, [this] {
    LoadInterstitial();
    if (const auto network = GoogleAdsController::Instance()) network->ShowInterstitialAd();
    isInterShowing = false;
  });
  LoadInterstitial();
}

void MAXAdsController::LoadInterstitial() {
  if (!areAdsRefused) Mediation().Load(Format::Interstitial, adUnitIdInter);
}

bool MAXAdsController::MayShowInter(bool switchApp) const {
  const auto network = GoogleAdsController::Instance();
  if (areAdsRefused || noInter || (network && network->isShowingAOAAd) || isShowingAOA) return false;
  // The tolerance lets a wait of exactly the interval pass despite rounding. With an interval of
  // 20 and the last ad at 100, the next may come from 120. The last time starts at 0, so the first
  // ad also waits out an interval of game time.
  if (Time::Now() - lastTimeShowAd + Time::kTolerance < (switchApp ? TimeShowSwitchAppAds : TimeShowAds)) return false;
  // DayIndex counts from 0 and InterStartLevel from 1. With a start of 2, index 0 gives 1 and is
  // refused, and index 1 gives 2 and passes. The sum is made in 64 bits so that adding 1 cannot
  // overflow.
  return std::int64_t{SavedGame().DayIndex} + 1 >= InterStartLevel;
}

void MAXAdsController::ShowInter(const std::string& placement, bool switchApp) {
  if (!MayShowInter(switchApp)) return;
  Attribute("af_inters_logicgame");
  // Without a ready ad the pacing clock is left alone, so a later call may show one as soon as it
  // has loaded.
  if (!Mediation().IsReady(Format::Interstitial, adUnitIdInter)) return LoadInterstitial();
  lastTimeShowAd = Time::Now();
  Mediation().Show(Format::Interstitial, adUnitIdInter, placement);
  // Set here as well as in the displayed event, so that an app-open ad cannot slip in between the
  // two.
  SetShowing(isInterShowing, interRelease);
}

// Rewarded videos.

void MAXAdsController::SetUpRewardedAds() {
  MediationSdk::AdEvents& on = Mediation().Events(Format::Rewarded);
  on.loaded.Add(this, [this] {
    retryAttemptReward = 0;
    Attribute("af_rewarded_successfullyloaded");
  });
  on.loadFailed.Add(this, [this](const std::string& message) {
    LogEvent("ad_reward_failed", "errormsg", message);
    RetryLoad(retryAttemptReward, &MAXAdsController::LoadRewardedAd);
  });
  on.displayed.Add(this, [this](const AdInfo& ad) {
    SetShowing(isRewardShowing, rewardRelease);
    LogPlacement("ad_reward_show", ad);
    Attribute("af_rewarded_displayed");
  });
  on.clicked.Add(this, [](const AdInfo& ad) { LogPlacement("ad_reward_click", ad); });
  on.hidden.Add(this, [this] {
    LoadRewardedAd();
    rewardRelease = StartCoroutine(CoRelease(isRewardShowing));
  });
  on.displayFailed.Add(this, [this] {
    LoadRewardedAd();
    isRewardShowing = false;
  });
  // The reward hangs on this event and not on the closing, so a video closed without it pays
  // nothing.
  on.rewardReceived.Add(this, [this](const AdInfo& ad) {
    onRewarded();
    LogPlacement("ad_reward_complete", ad);
  });
  LoadRewardedAd();
}

void MAXAdsController::LoadRewardedAd() {
  if (!areAdsRefused) Mediation().Load(Format::Rewarded, adUnitIdReward);
}

bool MAXAdsController::IsRewardReady() const { return Mediation().IsReady(Format::Rewarded, adUnitIdReward); }

void MAXAdsController::ShowRewarded(const Event<>& callback, const std::string& placement) {
  if (areAdsRefused) return;
  Attribute("af_rewarded_logicgame");
  if (!IsRewardReady()) return;
  // Stored only once a video is ready, so a request that comes to nothing leaves the earlier
  // callback in place, and stored before Show so that it is there when the reward arrives.
  onRewarded = callback;
  Mediation().Show(Format::Rewarded, adUnitIdReward, placement);
  SetShowing(isRewardShowing, rewardRelease);
}

// The banner and the medium rectangle.

void MAXAdsController::SetUpBanner() {
  Mediation().CreateBanner(adUnitIdBanner, MediationSdk::BannerPosition::BottomCenter);
  Mediation().SetBannerWidth(adUnitIdBanner, kBannerWidth);
  Mediation().SetBannerExtraParameter(adUnitIdBanner, "adaptive_banner", "false");
  Mediation().SetBannerBackgroundColor(adUnitIdBanner, kWhite);
}

void MAXAdsController::ShowBanner() {
  if (!areAdsRefused) Mediation().ShowBanner(adUnitIdBanner);
}

void MAXAdsController::HideBanner() { Mediation().HideBanner(adUnitIdBanner); }

void MAXAdsController::SetUpMREC() {
  MediationSdk::AdEvents& on = Mediation().Events(Format::MRec);
  on.loaded.Add(this, [this](const AdInfo& ad) {
    isMRECAdReady = true;
    LogPlacement("ad_mrec_load", ad);
    Attribute("af_mrec_successfullyloaded");
  });
  // The flag follows the latest result: a later load that fails turns it off again, and ShowMREC
  // then creates the ad instead of showing it.
  on.loadFailed.Add(this, [this] { isMRECAdReady = false; });
  on.expanded.Add(this, [](const AdInfo& ad) {
    LogPlacement("ad_mrec_show", ad);
    Attribute("af_mrec_displayed");
  });
  on.clicked.Add(this, &MAXAdsController::OnMRecAdClickedEvent);
  on.collapsed.Add(this, &MAXAdsController::OnMRecAdCollapsedEvent);
  on.revenuePaid.Add(this, &MAXAdsController::OnMRecAdRevenuePaidEvent);
  CreateMREC();
}

void MAXAdsController::CreateMREC() {
  // Centres the ad. On a screen 1080 pixels wide at a density of 3, the middle is at 180 units, so
  // the left edge is at 30 and the ad spans 30 to 330 of 360.
  const float left = GetAdPixelPosition(Screen::Size().x / 2) - kMRECHalfWidth;
  Mediation().CreateMRec(adUnitIdMREC, {left, GetAdPixelPosition(kMRECTopPixels)});
}

void MAXAdsController::ShowMREC() {
  if (areAdsRefused) return;
  Attribute("af_mrec_logicgame");
  if (!isMRECAdReady) return CreateMREC();
  Log::Info("showing mrec");
  Mediation().ShowMRec(adUnitIdMREC);
}

void MAXAdsController::HideMREC() { Mediation().HideMRec(adUnitIdMREC); }

// The regional app-open ad.

void MAXAdsController::LoadAOA() { Mediation().Load(Format::AppOpen, adUnitIdAOA); }

// On false, `onClose` is dropped and never runs, so the caller must carry on by itself. Refusing
// while one is showing also keeps a second call from replacing the stored `onClose`.
bool MAXAdsController::ShowAOA(Action onClose) {
  if (Ads().ForTesting || !UseAOA || isShowingAOA || IsShowingFullscreenAds()) return false;
  if (const auto network = GoogleAdsController::Instance(); network && network->IsShowingInterstitial()) return false;
  if (!Mediation().IsReady(Format::AppOpen, adUnitIdAOA)) return false;
  Mediation().Show(Format::AppOpen, adUnitIdAOA, "");
  onAOADismissed = std::move(onClose);
  isShowingAOA = true;
  return true;
}

void MAXAdsController::OnAppOpenDismissedEvent() {
  LoadAOA();
  // Runs while the flag is still on, so an interstitial or app-open ad asked for inside the
  // callback is refused.
  onAOADismissed();
  isShowingAOA = false;
}

void MAXAdsController::OnAppOpenDisplayFailedEvent() {
  LoadAOA();
  isShowingAOA = false;
}

void MAXAdsController::OnAdRevenuePaidEvent(const AdInfo* ad) {
  if (!ad) return;
  const MediationSdk::Identity platform = Mediation().GetIdentity();
  const AnalyticsParameters impression{{"ad_platform", platform.shortName},
                                       {"ad_source", ad->networkName},
                                       {"ad_unit_name", ad->adUnitId},
                                       {"ad_format", ad->adFormat},
                                       {"currency", kCurrency},
                                       {"country", Mediation().GetConfiguration().countryCode},
                                       {"value", ad->revenue}};
  Sdk<AnalyticsSdk>().LogEvent("ad_impression", impression);
  Sdk<AnalyticsSdk>().LogEvent("ad_impression_zuq", impression);

  // Not interchangeable with the list above: the platform goes under another name, the revenue is
  // text, and the placement replaces the country.
  const AttributionValues details{{"ad_platform", platform.makerName},
                                  {"ad_source", ad->networkName},
                                  {"ad_unit_name", ad->adUnitId},
                                  {"ad_format", ad->adFormat},
                                  {"placement", ad->placement},
                                  {"value", fmt::to_string(ad->revenue)},
                                  {"currency", kCurrency}};
  Sdk<AttributionSdk>().LogAdRevenue({ad->networkName, platform.attributionCode, ad->revenue, kCurrency, details});
}

}  // namespace korva
