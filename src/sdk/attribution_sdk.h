// The attribution service and its ad-revenue module.
#pragma once

#include <string>
#include <vector>

namespace korva {

// Each key once, in the order in which they are sent.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

struct AdRevenue {
  std::string networkName, mediationCode;
  double revenue = 0;
  std::string currency;
  AttributionValues additional;
};

class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;

  virtual void Start(const std::string& developerKey) = 0;
  virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;
  virtual void StartAdRevenue() = 0;
  virtual void LogAdRevenue(const AdRevenue& report) = 0;
};

}  // namespace korva
