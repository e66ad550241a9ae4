// How the local services behave, as told by the optional services.json in the data folder (see docs/services.md).
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/enum.h"
#include "sdk/analytics_sdk.h"

namespace korva {

// What the local services can put on the screen. The identifiers are those of the file.
KORVA_ENUM(AdKind, banner, mrec, interstitial, rewarded, app_open, fallback_interstitial, collapsible_banner, native)
KORVA_ENUM(AdOutcome, fills, fails_to_load, fails_to_display)

struct ServiceSettings {
  std::optional<std::string> region;  // Without one, the device's own.
  bool gdpr = false, consent = false, offline = false, signedIn = false;
  double revenue = 0;  // Of one impression, in US dollars.
  AnalyticsSdk::ConfigValues remoteConfig;
  std::map<AdKind, AdOutcome> outcomes;
  std::map<AdKind, std::string> units;
  std::string sdkKey, attributionKey;

  std::string Unit(AdKind kind) const;
  // Why a load fails; nothing when it succeeds.
  std::optional<std::string> LoadError(AdKind kind) const;
  bool FailsToDisplay(AdKind kind) const;

  // Throws, naming what is wrong without quoting the text, which may hold keys.
  static ServiceSettings Parse(const std::string& text);
};

// Follows the file while the game runs, so that the connection can be cut and restored. It is read again only when its
// size or time has changed. For the main thread only.
class SettingsFile {
 public:
  // A file that can't be used, is no plain file or is larger than 64 KB gets one line in the log, and the defaults.
  const ServiceSettings& Current();

 private:
  std::optional<std::string> version_;
  ServiceSettings settings_;
};

}  // namespace korva
