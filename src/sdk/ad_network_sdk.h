// The second ad network, which hands out each ad as an object. Its callbacks and events arrive on the main thread,
// and never from within a call.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/graphics/texture.h"
#include "engine/scene/callback.h"

namespace korva {

using AdError = std::optional<std::string>;  // Its message; nothing when all went well.

struct AdRequest {
  std::map<std::string, std::string> extras;
};

struct AdValue {
  std::string currencyCode;
  std::int64_t value = 0;  // Millionths.
};

// An app-open ad or an interstitial. It can be shown once.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  Event<> opened, impressionRecorded, clicked, closed;
  Event<const std::string&> failedToOpen;  // With the error's message.
  Event<const AdValue&> paid;

  virtual bool CanShow() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
  virtual std::string ResponseInfo() const = 0;
};

// The makings of an ad that the game lays out itself.
class NativeAd {
 public:
  virtual ~NativeAd() = default;

  virtual std::vector<TextureRef> ImageTextures() = 0;
  // Both say whether the network accepts the objects.
  virtual bool RegisterImageViews(const std::vector<ObjectRef>& views) = 0;
  virtual bool RegisterAdChoicesLogo(ObjectRef logo) = 0;
};

using FullScreenAdRef = std::shared_ptr<FullScreenAd>;
using NativeAdRef = std::shared_ptr<NativeAd>;

class AdNetworkSdk {
 public:
  enum class BannerSize { Standard };
  enum class BannerPosition { Top, Bottom };
  using LoadCallback = Callback<FullScreenAdRef, const AdError&>;

  virtual ~AdNetworkSdk() = default;

  virtual void Initialize(Action onComplete) = 0;
  virtual void LoadAppOpenAd(const std::string& unit, const AdRequest& request, LoadCallback onResult) = 0;
  virtual void LoadInterstitial(const std::string& unit, const AdRequest& request, LoadCallback onResult) = 0;
  virtual void LoadNativeAd(const std::string& unit, const AdRequest& request, Callback<NativeAdRef> onLoaded,
                            Callback<const std::string&> onFailed) = 0;
  // The banner shows as soon as it has loaded.
  virtual void LoadBanner(const std::string& unit, BannerSize size, BannerPosition position,
                          const AdRequest& request) = 0;
  virtual void LoadAndShowConsentFormIfRequired(Callback<const AdError&> onDismissed) = 0;
};

}  // namespace korva
