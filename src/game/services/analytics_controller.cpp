/*
 * Sends named events to the analytics SDK, and brings remote settings into the two ad controllers.
 * Init starts a chain of callbacks: the dependency check, the app-open event, the fetch and its
 * completion. The chain ends by raising fetchDone, and Update then copies the values through
 * GetData on the main thread. The event methods take no part in that chain and go straight to the
 * SDK.
 */
#include "game/services/analytics_controller.h"

#include "engine/core/log.h"
#include "game/services/google_ads_controller.h"
#include "game/services/max_ads_controller.h"
#include "sdk/analytics_sdk.h"
#include "sdk/sdk.h"

namespace korva {
namespace {

// GetData uses each of these keys twice, for the default and for the read, and each has to match
// the name the service knows it by.
constexpr char kInterInterval[] = "inter_ads_interval";
constexpr char kInterStartLevel[] = "inter_ads_start_level";
constexpr char kSwitchAppCapping[] = "switch_app_inter_capping";
constexpr char kCollapLevels[] = "collap_ads_levels";

AnalyticsSdk& Analytics() { return Sdk<AnalyticsSdk>(); }

// The sign is written apart so that the digits alone are padded to three: 7 gives "007", -7 gives
// "-007" and 1234 stays "1234". The magnitude is taken as a long long, which also holds that of
// the lowest int.
std::string LevelText(int level) { return fmt::format("{}{:03}", level < 0 ? "-" : "", std::llabs(level)); }

// Only these two reasons get a line; a failure for another reason passes in silence.
void LogFetchFailure(const FetchInfo& info) {
  if (info.failureReason == FetchInfo::FailureReason::Throttled) {
    Log::Info("Fetch throttled until {}", Calendar::Format(info.throttledUntil));
  } else if (info.failureReason == FetchInfo::FailureReason::Error) {
    Log::Info("Fetch failed for unknown reason");
  }
}

}  // namespace

// Counts as unavailable until the check has reported.
AnalyticsController::AnalyticsController() : dependencyStatus(DependencyStatus::UnavailableOther) {}

void AnalyticsController::Init() {
  Analytics().CheckAndFixDependencies([this](DependencyStatus status) { OnDependenciesChecked(status); });
}

// The wait comes before the base class's teardown, so that no callback meets a controller already
// being taken down.
void AnalyticsController::OnDestroy() {
  if (HasSdk<AnalyticsSdk>()) Analytics().AwaitContinuations();  // They hold `this`.
  Singleton::OnDestroy();
}

// With a status other than Available the chain stops here: no app-open event, no fetch, and so no
// copy in Update. The ad controllers then keep the values they have.
void AnalyticsController::OnDependenciesChecked(DependencyStatus status) {
  dependencyStatus = status;
  if (status != DependencyStatus::Available) {
    return Log::Error("Not all dependencies of the analytics service were resolved: {}", EnumName(status));
  }
  Analytics().LogEvent(Analytics().AppOpenEventName(), {});
  FetchDataAsync();
}

std::future<void> AnalyticsController::FetchDataAsync() {
  Log::Info("Fetching data...");
  return Analytics().Fetch(std::chrono::seconds::zero(), [this](TaskOutcome fetchTask) { FetchComplete(fetchTask); });
}

// The outcome passed in only picks the log line. What happens next depends on the status of the
// SDK's last fetch.
void AnalyticsController::FetchComplete(TaskOutcome fetchTask) {
  Log::Info("{}", fetchTask == TaskOutcome::Canceled  ? "Fetch canceled."
                  : fetchTask == TaskOutcome::Faulted ? "Fetch encountered an error."
                                                      : "Fetch completed successfully!");
  const FetchInfo info = Analytics().LastFetch();
  switch (info.status) {
    case FetchInfo::Status::Success:
      Analytics().FetchAndActivate();
      // This flag is the hand-over to the main thread. The ad controllers are not touched here,
      // since this runs on a worker.
      fetchDone = true;
      return Log::Info("Call fetch done");
    case FetchInfo::Status::Failure: return LogFetchFailure(info);
    case FetchInfo::Status::Pending: return Log::Info("Latest Fetch call still pending.");
  }
}

void AnalyticsController::Update() {
  if (!fetchDone) return;
  GetData();
  fetchDone = false;
}

// Both ad controllers are dereferenced untested, so they must exist by the time a fetch completes.
void AnalyticsController::GetData() {
  MAXAdsController& mediation = *MAXAdsController::Instance();
  GoogleAdsController& network = *GoogleAdsController::Instance();
  AnalyticsSdk& remote = Analytics();
  // The defaults are the settings now in force, so a key without a remote value falls back on
  // them. They have to be handed over before the reads below overwrite those same fields.
  remote.SetDefaults({{kInterInterval, double{mediation.TimeShowAds}},
                      {kSwitchAppCapping, double{mediation.TimeShowSwitchAppAds}},
                      {kCollapLevels, std::int64_t{network.CollapAdsLevels}},
                      {kInterStartLevel, std::int64_t{mediation.InterStartLevel}}});
  mediation.TimeShowAds = static_cast<float>(remote.GetInteger(kInterInterval));
  mediation.InterStartLevel = static_cast<int>(remote.GetInteger(kInterStartLevel));
  mediation.TimeShowSwitchAppAds = static_cast<float>(remote.GetInteger(kSwitchAppCapping));
  network.CollapAdsLevels = static_cast<int>(remote.GetInteger(kCollapLevels));
}

void AnalyticsController::LogCustomEvent(const std::string& name, const std::string& param, const std::string& value) {
  Analytics().LogEvent(name, {{param, value}});
}

void AnalyticsController::LogLevelStart(int level) { LogCustomEvent("level_start", "level", LevelText(level)); }

// The level is part of the event's name, not a parameter: level 7 is sent as "skip_007".
void AnalyticsController::LogLevelSkip(int level, int playtime, int numAttempts) {
  Analytics().LogEvent("skip_" + LevelText(level), {{"playtime", playtime}, {"attempts", numAttempts}});
}

// Sends the same parameters twice, under a name common to all levels and under the level's own,
// such as "complete_level_012". The attempts are not sent.
void AnalyticsController::LogLevelComplete(int level, int playtime, int /*numAttempts*/) {
  const std::string number = LevelText(level);
  const AnalyticsParameters parameters{{"level", number}, {"timeplayed", playtime}};
  Log::Info("Level {} complete", number);
  Analytics().LogEvent("level_complete", parameters);
  Analytics().LogEvent("complete_level_" + number, parameters);
}

// Unlike a completion, the two events differ: "level_fail" carries the attempts, and the level's
// own, such as "fail_level_005", carries the time played.
void AnalyticsController::LogLevelFail(int level, int playtime, int numAttempts) {
  const std::string number = LevelText(level);
  Analytics().LogEvent("level_fail", {{"level", number}, {"failcount", numAttempts}});
  Analytics().LogEvent("fail_level_" + number, {{"level", number}, {"timeplayed", playtime}});
}

// No separator is added, so the name must bring its own: "skin_" with level 4 gives "skin_004".
void AnalyticsController::LogUnlock(const std::string& name, int level) {
  Analytics().LogEvent(name + LevelText(level), {});
}

void AnalyticsController::LogEarnCurrency(const std::string& currencyName, std::int64_t value,
                                          const std::string& source) {
  Analytics().LogEvent("earn_virtual_currency",
                       {{"virtual_currency_name", currencyName}, {"value", value}, {"source", source}});
}

// Mirrors LogEarnCurrency, with the item bought in place of the source.
void AnalyticsController::LogSpendCurrency(const std::string& currencyName, std::int64_t value,
                                           const std::string& itemName) {
  Analytics().LogEvent("spend_virtual_currency",
                       {{"virtual_currency_name", currencyName}, {"value", value}, {"item_name", itemName}});
}

}  // namespace korva
