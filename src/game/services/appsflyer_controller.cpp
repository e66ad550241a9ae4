/*
 * Passes events to the attribution SDK; the two shorter logging methods build a set of values and
 * end in the overload that sends it.
 */
#include "game/services/appsflyer_controller.h"

#include "sdk/sdk.h"

namespace korva {
namespace {

const AttributionValues::value_type kCurrency{"af_currency", "USD"};

}  // namespace

void AppsflyerController::Init() { Sdk<AttributionSdk>().StartAdRevenue(); }

void AppsflyerController::LogEvent(const std::string& eventName) { LogCustomEvent(eventName, {kCurrency}); }

void AppsflyerController::LogCustomEvent(const std::string& eventName, const std::string& paramName,
                                         const std::string& value) {
  // Only the key is compared, so "af_currency" is refused whatever its value.
  if (paramName == kCurrency.first) throw std::invalid_argument(eventName + " would carry its currency twice");
  LogCustomEvent(eventName, {{paramName, value}, kCurrency});
}

// Sends the values as they come: no currency is added.
void AppsflyerController::LogCustomEvent(const std::string& eventName, const AttributionValues& eventValues) {
  Sdk<AttributionSdk>().SendEvent(eventName, eventValues);
}

}  // namespace korva
