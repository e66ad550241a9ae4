// A second ad network that fills every request with a house ad.
#pragma once

#include "sdk/ad_network_sdk.h"
#include "sdk/local/inline_ad.h"

namespace korva {

class LocalAdNetwork : public AdNetworkSdk {
 public:
  explicit LocalAdNetwork(Ref<AdStage> stage);

  void Initialize(Action onComplete) override { stage_->Post(onComplete); }
  void LoadAppOpenAd(const std::string& unit, const AdRequest&, LoadCallback onResult) override;
  void LoadInterstitial(const std::string& unit, const AdRequest&, LoadCallback onResult) override;
  void LoadNativeAd(const std::string&, const AdRequest&, Callback<NativeAdRef> onLoaded,
                    Callback<const std::string&> onFailed) override;
  // A new banner takes the place of the last.
  void LoadBanner(const std::string&, BannerSize, BannerPosition position, const AdRequest& request) override;
  void LoadAndShowConsentFormIfRequired(Callback<const AdError&> onDismissed) override;

 private:
  void LoadFullScreen(AdKind kind, const std::string& unit, LoadCallback onResult);

  Ref<AdStage> stage_;
  InlineAd plainBanner_, collapsibleBanner_;
};

}  // namespace korva
