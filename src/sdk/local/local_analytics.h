// Analytics that go to analytics.jsonl, and remote values that come from the settings. The readiness check and the
// fetch run on worker threads. What those log is written when they are joined, so that the file's order never depends
// on how the threads were scheduled.
#pragma once

#include <mutex>
#include <thread>

#include "engine/app/workers.h"
#include "sdk/analytics_sdk.h"
#include "sdk/local/event_file.h"
#include "sdk/local/service_settings.h"

namespace korva {

class LocalAnalytics : public AnalyticsSdk {
 public:
  explicit LocalAnalytics(const ServiceSettings& settings);
  ~LocalAnalytics() override { JoinWorkers(); }

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override;
  void AwaitContinuations() override;  // For the main thread.

  void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  std::string AppOpenEventName() const override { return "app_open"; }

  void SetDefaults(ConfigValues defaults) override;
  std::future<void> Fetch(std::chrono::seconds, std::function<void(TaskOutcome)> continuation) override;
  void FetchAndActivate() override;  // Done by the time it returns.
  FetchInfo LastFetch() const override;
  std::int64_t GetInteger(const std::string& key) const override;

 private:
  std::future<void> RunOnWorker(std::function<void()> work);
  void JoinWorkers();

  const std::thread::id mainThread_ = std::this_thread::get_id();
  const bool isOffline_;
  const ConfigValues served_;
  EventFile file_{"analytics.jsonl"};

  mutable std::mutex mutex_;  // Guards all below.
  std::vector<Worker> workers_;
  std::vector<std::pair<std::string, AnalyticsParameters>> unwritten_;
  ConfigValues defaults_, active_;
  FetchInfo lastFetch_;
};

}  // namespace korva
