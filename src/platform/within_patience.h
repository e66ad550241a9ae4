// A call into a driver that may never return, such as a sound server's opening behind a stale lock: it runs on a thread
// of its own, and whoever waits gives it up after a while. The engine's workers can't serve here, since they are waited
// for when they are done with; this thread is left to finish on its own, and what it makes late is closed there.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace korva {

// What `open` returns, or nothing once `patience` has passed without an answer; `close` then takes the late answer.
template <class Open, class Close>
auto WithinPatience(std::chrono::milliseconds patience, Open open, Close close) -> std::optional<decltype(open())> {
  using Result = decltype(open());
  struct Answer {
    std::mutex mutex;
    std::condition_variable given;
    std::optional<Result> result;
    bool isGivenUp = false;
  };
  const auto answer = std::make_shared<Answer>();
  std::thread([answer, open = std::move(open), close = std::move(close)]() mutable {
    Result result = open();
    const std::lock_guard lock(answer->mutex);
    if (answer->isGivenUp) return close(std::move(result));
    answer->result = std::move(result);
    answer->given.notify_one();
  }).detach();
  std::unique_lock lock(answer->mutex);
  if (!answer->given.wait_for(lock, patience, [&] { return answer->result.has_value(); })) answer->isGivenUp = true;
  return std::move(answer->result);
}

}  // namespace korva
