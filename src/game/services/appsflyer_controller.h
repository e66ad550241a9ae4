// The game's front to the attribution service, which a component of its own starts.
#pragma once

#include "game/core/singleton.h"
#include "sdk/attribution_sdk.h"

namespace korva {

class AppsflyerController : public Singleton<AppsflyerController> {
 public:
  // Starts the ad-revenue module.
  void Init();

  // These two add the currency, so the second throws for a parameter of that name.
  void LogEvent(const std::string& eventName);
  void LogCustomEvent(const std::string& eventName, const std::string& paramName, const std::string& value);
  void LogCustomEvent(const std::string& eventName, const AttributionValues& eventValues);
};

}  // namespace korva
