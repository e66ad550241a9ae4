// The analytics service and its remote configuration. Any thread may call it. Its continuations run on worker threads,
// where objects and Refs are out of bounds.
#pragma once

#include <functional>
#include <future>
#include <map>
#include <string>
#include <variant>

#include "engine/core/enum.h"
#include "engine/device/calendar.h"

namespace korva {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

KORVA_ENUM(DependencyStatus, Available, UnavailableOther)
enum class TaskOutcome { Completed, Faulted, Canceled };

struct FetchInfo {
  enum class Status { Success, Failure, Pending };
  enum class FailureReason { Invalid, Throttled, Error };

  Status status = Status::Pending;
  FailureReason failureReason = FailureReason::Invalid;
  DateTime throttledUntil;
};

class AnalyticsSdk {
 public:
  using ConfigValues = std::map<std::string, std::variant<std::int64_t, double>>;

  virtual ~AnalyticsSdk() = default;

  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) = 0;
  // Returns once no continuation is running or still to run.
  virtual void AwaitContinuations() = 0;

  virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
  virtual std::string AppOpenEventName() const = 0;

  virtual void SetDefaults(ConfigValues defaults) = 0;
  // Returns the task of the continuation.
  virtual std::future<void> Fetch(std::chrono::seconds cacheExpiration,
                                  std::function<void(TaskOutcome)> continuation) = 0;
  virtual void FetchAndActivate() = 0;
  virtual FetchInfo LastFetch() const = 0;
  // The activated value, else the default, else 0.
  virtual std::int64_t GetInteger(const std::string& key) const = 0;
};

}  // namespace korva
