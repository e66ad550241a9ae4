/*
 * Logs events to a file and serves remote values out of the settings given at construction. The
 * readiness check and Fetch run their continuations on workers, and events logged there wait in
 * unwritten_ until AwaitContinuations has joined the workers and writes them. FetchAndActivate
 * makes the served values the active ones, which GetInteger prefers to the defaults.
 */
#include "sdk/local/local_analytics.h"

#include <utility>

#include "engine/app/workers.h"

namespace korva {

LocalAnalytics::LocalAnalytics(const ServiceSettings& settings)
    : isOffline_(settings.offline), served_(settings.remoteConfig) {}

std::future<void> LocalAnalytics::RunOnWorker(std::function<void()> work) {
  std::packaged_task<void()> task(std::move(work));
  std::future<void> result = task.get_future();
  Worker worker = Worker::Start(std::move(task));
  const std::scoped_lock lock(mutex_);
  workers_.push_back(std::move(worker));
  return result;
}

void LocalAnalytics::JoinWorkers() {
  // A worker may start another.
  for (std::unique_lock lock(mutex_); !workers_.empty(); lock.lock()) {
    // The list is taken out and the lock released before the join, since a worker may need the
    // mutex to log or to note its fetch; with the lock held, both would wait for good.
    auto running = std::exchange(workers_, {});
    lock.unlock();
    for (Worker& worker : running) worker.Finish();
  }
}

void LocalAnalytics::AwaitContinuations() {
  JoinWorkers();
  const std::scoped_lock lock(mutex_);
  for (const auto& [name, parameters] : std::exchange(unwritten_, {})) file_.Append(name, parameters);
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) {
  RunOnWorker([continuation] { continuation(DependencyStatus::Available); });
}

void LocalAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
  // EventFile is for the main thread only, so other threads queue their events.
  if (std::this_thread::get_id() == mainThread_) return file_.Append(name, parameters);
  const std::scoped_lock lock(mutex_);
  unwritten_.emplace_back(name, parameters);
}

void LocalAnalytics::SetDefaults(ConfigValues defaults) {
  const std::scoped_lock lock(mutex_);
  defaults_ = std::move(defaults);
}

std::future<void> LocalAnalytics::Fetch(std::chrono::seconds, std::function<void(TaskOutcome)> continuation) {
  return RunOnWorker([this, continuation] {
    {
      const std::scoped_lock lock(mutex_);
      lastFetch_ = isOffline_ ? FetchInfo{FetchInfo::Status::Failure, FetchInfo::FailureReason::Error}
                              : FetchInfo{FetchInfo::Status::Success};
    }
    continuation(isOffline_ ? TaskOutcome::Faulted : TaskOutcome::Completed);
  });
}

void LocalAnalytics::FetchAndActivate() {
  const std::scoped_lock lock(mutex_);
  // No Fetch is needed before it. Offline, the values active so far stay.
  if (!isOffline_) active_ = served_;
}

FetchInfo LocalAnalytics::LastFetch() const {
  const std::scoped_lock lock(mutex_);
  return lastFetch_;
}

std::int64_t LocalAnalytics::GetInteger(const std::string& key) const {
  const std::scoped_lock lock(mutex_);
  const ConfigValues& values = active_.contains(key) ? active_ : defaults_;
  if (!values.contains(key)) return 0;
  // Fractions are cut: an active 3.9 over a default of 5 gives 3.
  return std::visit([](auto value) { return static_cast<std::int64_t>(value); }, values.at(key));
}

}  // namespace korva
