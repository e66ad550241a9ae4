/*
 * Writes events to the file once Start was called; a revenue report becomes an event of a fixed
 * name, with its additional values last.
 */
#include "sdk/local/local_attribution.h"

namespace korva {

void LocalAttribution::SendEvent(const std::string& name, const AttributionValues& values) { Write(name, {}, values); }

void LocalAttribution::LogAdRevenue(const AdRevenue& report) {
  // Revenue needs both starts: StartAdRevenue is checked here, Start in Write.
  if (!takesRevenue_) return;
  Write("ad_revenue",
        {{"network", report.networkName},
         {"mediation", report.mediationCode},
         {"revenue", report.revenue},
         {"revenue_currency", report.currency}},
        report.additional);
}

void LocalAttribution::Write(const std::string& name, AnalyticsParameters parameters, const AttributionValues& more) {
  if (!isStarted_) return;
  for (const auto& [key, value] : more) parameters.push_back({key, value});
  file_.Append(name, parameters);
}

}  // namespace korva
