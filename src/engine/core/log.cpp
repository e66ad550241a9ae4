/*
 * Write sends a message to the console and, if it is an error, also counts it and keeps its text
 * until TakeErrors hands it over. The threshold acts on the console alone, so an error counts
 * whether or not it is printed. Two mutexes are at work, one in the sink for whole lines and one
 * in the state for the errors, and Write never holds both at once.
 */
#include "engine/core/log.h"

#include <spdlog/details/os.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/sink.h>

#include <cstdio>
#include <mutex>
#include <utility>

namespace korva::Log {
namespace {

constexpr std::size_t kErrorsKept = 100;

// Prints "09:30:00 warning: what happened" to the standard error, a line at a time. The game's own rather than spdlog's
// console sink, which would bring its whole pattern language into the browser's download for this one pattern.
class ConsoleSink final : public spdlog::sinks::sink {
 public:
  void log(const spdlog::details::log_msg& message) override {
    const std::tm time = spdlog::details::os::localtime(std::chrono::system_clock::to_time_t(message.time));
    // Formatted before the lock, so that threads wait for each other only while writing.
    const std::string line = fmt::format("{:02}:{:02}:{:02} {}: {}\n", time.tm_hour, time.tm_min, time.tm_sec,
                                         spdlog::level::to_string_view(message.level), message.payload);
    const std::scoped_lock lock(mutex_);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
  }
  void flush() override { std::fflush(stderr); }
  // The layout is fixed in log(), so patterns and formatters are ignored.
  void set_pattern(const std::string&) override {}
  void set_formatter(std::unique_ptr<spdlog::formatter>) override {}

 private:
  std::mutex mutex_;
};

struct State {
  std::mutex mutex;
  spdlog::logger console{"korvanest", std::make_shared<ConsoleSink>()};
  std::vector<std::string> errors;
  int errorCount = 0;
};

// Built at the first use, so that even code that runs during static initialization can log.
State& TheLog() {
  static State state;
  return state;
}

spdlog::level::level_enum ConsoleLevel(Level level) {
  return level == Level::Info      ? spdlog::level::info
         : level == Level::Warning ? spdlog::level::warn
                                   : spdlog::level::err;
}

}  // namespace

void Write(Level level, const std::string& message) {
  State& log = TheLog();
  log.console.log(ConsoleLevel(level), message);
  if (level != Level::Error) return;
  const std::scoped_lock lock(log.mutex);
  ++log.errorCount;
  // The oldest text makes way, while errorCount goes on: after 150 errors with none taken, the
  // count is 150 and the list holds the last 100.
  if (log.errors.size() == kErrorsKept) log.errors.erase(log.errors.begin());
  log.errors.push_back(message);
}

void SetThreshold(Level level) { TheLog().console.set_level(ConsoleLevel(level)); }

int ErrorCount() {
  const std::scoped_lock lock(TheLog().mutex);
  return TheLog().errorCount;
}

std::vector<std::string> TakeErrors(std::string_view containing) {
  const std::scoped_lock lock(TheLog().mutex);
  std::vector<std::string> taken;
  // The exchange empties the list first, so errors that do not match go back into it in their old
  // order. An empty `containing` is found in every text and takes them all.
  for (std::string& error : std::exchange(TheLog().errors, {})) {
    (error.find(containing) != error.npos ? taken : TheLog().errors).push_back(std::move(error));
  }
  return taken;
}

}  // namespace korva::Log
