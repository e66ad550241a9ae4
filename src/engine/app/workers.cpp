#include "engine/app/workers.h"

#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/per_run.h"

namespace korva::Workers {
namespace {

PerRun<std::vector<std::packaged_task<void()>>> waiting;

}  // namespace

std::thread Start(std::packaged_task<void()> work) {
  // Shared, since a thread that fails to start has taken and dropped what it was given.
  const auto task = std::make_shared<std::packaged_task<void()>>(std::move(work));
  try {
    return std::thread([task] { (*task)(); });
  } catch (const std::system_error&) {
    waiting->push_back(std::move(*task));
    return {};
  }
}

void RunWaiting() {
  // A piece may hand off another, which waits for the next call.
  for (auto& work : std::exchange(*waiting, {})) work();
}

}  // namespace korva::Workers
