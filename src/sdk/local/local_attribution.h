// Attribution that goes to attribution.jsonl. Like a real service, it drops what it is sent before it was started.
#pragma once

#include "sdk/attribution_sdk.h"
#include "sdk/local/event_file.h"

namespace korva {

class LocalAttribution : public AttributionSdk {
 public:
  void Start(const std::string&) override { isStarted_ = true; }
  void SendEvent(const std::string& name, const AttributionValues& values) override;
  void StartAdRevenue() override { takesRevenue_ = true; }
  void LogAdRevenue(const AdRevenue& report) override;

 private:
  void Write(const std::string& name, AnalyticsParameters parameters, const AttributionValues& more);

  EventFile file_{"attribution.jsonl"};
  bool isStarted_ = false, takesRevenue_ = false;
};

}  // namespace korva
