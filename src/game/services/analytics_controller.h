// The game's one front to the analytics service, and to the remote values that pace the ads.
#pragma once

#include <atomic>
#include <future>

#include "game/core/singleton.h"

namespace korva {

enum class DependencyStatus;
enum class TaskOutcome;

class AnalyticsController : public Singleton<AnalyticsController> {
 public:
  AnalyticsController();

  // Starts the service and fetches the remote values. Once a run.
  void Init();
  void Update() override;
  void OnDestroy() override;

  // Always sends the one parameter, even an empty one. It need not wait for Init.
  void LogCustomEvent(const std::string& name, const std::string& param, const std::string& value);

  void LogLevelStart(int level);
  void LogLevelSkip(int level, int playtime, int numAttempts);
  void LogLevelComplete(int level, int playtime, int numAttempts);
  void LogLevelFail(int level, int playtime, int numAttempts);
  void LogUnlock(const std::string& name, int level);
  void LogEarnCurrency(const std::string& currencyName, std::int64_t value, const std::string& source);
  void LogSpendCurrency(const std::string& currencyName, std::int64_t value, const std::string& itemName);

 private:
  // These three run on the service's worker threads. They call only the service and the log, and write only the two
  // fields below.
  void OnDependenciesChecked(DependencyStatus status);
  std::future<void> FetchDataAsync();
  void FetchComplete(TaskOutcome fetchTask);

  void GetData();

  DependencyStatus dependencyStatus;
  std::atomic<bool> fetchDone = false;  // Set by a worker, cleared by the main thread.
};

inline void LogEvent(const std::string& name, const std::string& param = "", const std::string& value = "") {
  AnalyticsController::Instance()->LogCustomEvent(name, param, value);
}

}  // namespace korva
