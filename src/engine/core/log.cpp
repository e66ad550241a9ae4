#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <utility>

namespace korva::Log {
namespace {

constexpr std::size_t kErrorsKept = 100;

struct State {
  State() { console.set_pattern("%H:%M:%S %l: %v"); }

  std::mutex mutex;
  spdlog::logger console{"korvanest", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
  std::vector<std::string> errors;
  int errorCount = 0;
};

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
  for (std::string& error : std::exchange(TheLog().errors, {})) {
    (error.find(containing) != error.npos ? taken : TheLog().errors).push_back(std::move(error));
  }
  return taken;
}

}  // namespace korva::Log
