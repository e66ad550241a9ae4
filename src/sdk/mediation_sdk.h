// The ad mediation service. Its events arrive on the main thread, and never from within a call.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/callback.h"

namespace korva {

struct AdInfo {
  std::string adUnitId, adFormat, networkName, placement;
  double revenue = 0;  // US dollars.
};

class MediationSdk {
 public:
  enum class Format { Interstitial, Rewarded, AppOpen, Banner, MRec, Count };
  enum class ConsentGeography { Unknown, Gdpr, Other };
  enum class BannerPosition { TopCenter, BottomCenter };

  struct Configuration {
    ConsentGeography consentGeography = ConsentGeography::Unknown;
    std::string countryCode;
  };
  // What revenue reports call the platform.
  struct Identity {
    std::string shortName, makerName, attributionCode;
  };
  // Each format raises those that apply to it.
  struct AdEvents {
    Event<const AdInfo&> loaded, displayed, displayFailed, clicked, hidden, rewardReceived, expanded, collapsed;
    Event<const std::string&> loadFailed;  // With the error's message.
    Event<const AdInfo*> revenuePaid;      // Null when the network has sent no information.
  };

  virtual ~MediationSdk() = default;

  Event<const Configuration&> initialized;
  AdEvents& Events(Format format) { return events_.at(static_cast<std::size_t>(format)); }

  virtual Identity GetIdentity() const = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize() = 0;
  virtual Configuration GetConfiguration() = 0;
  virtual bool HasUserConsent() = 0;
  virtual void ShowConsentFlow() = 0;
  // Screen pixels to one of the units in which ads are measured.
  virtual float ScreenDensity() const = 0;

  // The three full-screen formats. Showing an ad uses it up.
  virtual void Load(Format format, const std::string& unit) = 0;
  virtual bool IsReady(Format format, const std::string& unit) const = 0;
  virtual void Show(Format format, const std::string& unit, const std::string& placement) = 0;

  // Creating the banner or the medium rectangle loads it, hidden.
  virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
  virtual void SetBannerWidth(const std::string& unit, float width) = 0;
  virtual void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;
  virtual void SetBannerBackgroundColor(const std::string& unit, Color color) = 0;
  virtual void ShowBanner(const std::string& unit) = 0;
  virtual void HideBanner(const std::string& unit) = 0;

  // `topLeft` is measured from the screen's top left corner.
  virtual void CreateMRec(const std::string& unit, Vec2 topLeft) = 0;
  virtual void ShowMRec(const std::string& unit) = 0;
  virtual void HideMRec(const std::string& unit) = 0;

 private:
  std::array<AdEvents, static_cast<std::size_t>(Format::Count)> events_;
};

}  // namespace korva
