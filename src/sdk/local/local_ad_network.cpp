/*
 * Passes full-screen and native requests to the stage, and wraps the campaign that comes back in
 * an ad object or hands on the error. A full-screen ad returns to the stage when it is shown,
 * while a native ad only lends its picture. Banners have no ad object: LoadBanner picks one of two
 * InlineAds, which then shows and refreshes itself.
 */
#include "sdk/local/local_ad_network.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/toolchain.h"

namespace korva {
namespace {

constexpr double kMillionths = 1e6;

// Good for one showing: Show and Destroy both set isSpent_, after which CanShow is false and a
// further Show only posts failedToOpen.
class HouseFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<HouseFullScreenAd> {
 public:
  HouseFullScreenAd(Ref<AdStage> stage, AdKind kind, std::string unit, int campaign)
      : stage_(stage), kind_(kind), unit_(std::move(unit)), campaign_(campaign) {}

  bool CanShow() const override { return !isSpent_; }
  void Destroy() override { isSpent_ = true; }
  std::string ResponseInfo() const override { return fmt::format("house campaign {} for {}", campaign_, unit_); }

  void Show() override {
    // The handlers may drop their reference to the ad.
    const auto self = shared_from_this();
    const auto failed = [self] { self->failedToOpen("The ad could not be displayed"); };
    if (std::exchange(isSpent_, true)) return stage_->Post(failed);

    // In millionths of a dollar: 0.0125 becomes 12500. It is read at the call, so a later change
    // of the settings doesn't alter it.
    const AdValue value{"USD", std::llround(stage_->Settings().revenue * kMillionths)};
    const auto displayed = [self, value] {
      self->opened();
      self->impressionRecorded();
      self->paid(value);
    };
    // The stage's `paid` stays empty, because the value is already reported with the display.
    stage_->ShowFullScreen(kind_, campaign_,
                           {.displayed = displayed,
                            .displayFailed = failed,
                            .clicked = [self] { self->clicked(); },
                            .closed = [self] { self->closed(); }});
  }

 private:
  Ref<AdStage> stage_;
  AdKind kind_;
  std::string unit_;
  int campaign_;
  bool isSpent_ = false;
};

class HouseNativeAd : public NativeAd {
 public:
  HouseNativeAd(Ref<AdStage> stage, int campaign) : stage_(stage), campaign_(campaign) {}

  // One that fails to display has no picture.
  std::vector<TextureRef> ImageTextures() override {
    if (stage_->Settings().FailsToDisplay(AdKind::native)) return {};
    // Asked for at the first call and then kept, so later calls return the same texture.
    if (!picture_) picture_ = stage_->houseAds->NativePicture(campaign_);
    return {picture_};
  }
  bool RegisterImageViews(const std::vector<ObjectRef>& views) override {
    // all_of is true for an empty list, so that case is refused first.
    return !views.empty() && ranges::all_of(views, &ObjectRef::operator bool);
  }
  bool RegisterAdChoicesLogo(ObjectRef logo) override { return static_cast<bool>(logo); }

 private:
  Ref<AdStage> stage_;
  int campaign_;
  TextureRef picture_;
};

}  // namespace

LocalAdNetwork::LocalAdNetwork(Ref<AdStage> stage)
    : stage_(stage), plainBanner_(stage, AdKind::banner), collapsibleBanner_(stage, AdKind::collapsible_banner) {}

void LocalAdNetwork::LoadAppOpenAd(const std::string& unit, const AdRequest&, LoadCallback onResult) {
  LoadFullScreen(AdKind::app_open, unit, onResult);
}

void LocalAdNetwork::LoadInterstitial(const std::string& unit, const AdRequest&, LoadCallback onResult) {
  LoadFullScreen(AdKind::fallback_interstitial, unit, onResult);
}

void LocalAdNetwork::LoadFullScreen(AdKind kind, const std::string& unit, LoadCallback onResult) {
  stage_->Load(kind, [this, kind, unit, onResult](const AdStage::Fill& fill) {
    onResult(fill.error ? nullptr : std::make_shared<HouseFullScreenAd>(stage_, kind, unit, fill.campaign), fill.error);
  });
}

void LocalAdNetwork::LoadNativeAd(const std::string&, const AdRequest&, Callback<NativeAdRef> onLoaded,
                                  Callback<const std::string&> onFailed) {
  stage_->Load(AdKind::native, [this, onLoaded, onFailed](const AdStage::Fill& fill) {
    fill.error ? onFailed(*fill.error) : onLoaded(std::make_shared<HouseNativeAd>(stage_, fill.campaign));
  });
}

void LocalAdNetwork::LoadBanner(const std::string&, BannerSize, BannerPosition position, const AdRequest& request) {
  // Both go first, as either may hold the last banner. With a view still up, Appear would return
  // early and the new anchor would wait for the next refresh.
  plainBanner_.SetWanted(false);
  collapsibleBanner_.SetWanted(false);
  InlineAd& banner = request.extras.contains("collapsible") ? collapsibleBanner_ : plainBanner_;
  banner.anchor = {0.5f, position == BannerPosition::Top ? 1 : 0};
  banner.Load({});
  // This can show a campaign left by an earlier load at once; otherwise the banner waits for the
  // load above.
  banner.SetWanted(true);
}

void LocalAdNetwork::LoadAndShowConsentFormIfRequired(Callback<const AdError&> onDismissed) {
  const std::function<void()> dismissed = [onDismissed] { onDismissed(std::nullopt); };
  // Consent that isn't required counts as a dismissal without error. It is tested before the
  // network, so being offline is then no failure.
  if (!stage_->IsConsentRequired()) return stage_->Post(dismissed);
  if (!stage_->Settings().offline) return stage_->ShowConsentForm(dismissed);
  stage_->Post([onDismissed] { onDismissed("The consent form could not be loaded"); });
}

}  // namespace korva
