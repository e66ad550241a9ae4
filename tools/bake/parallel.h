// Spreads a loop over the machine's cores.
#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace korva {

// Calls `work(i)` for each i below `count` and returns when all are done. `work` must not throw.
template <class Work>
void ParallelFor(size_t count, Work&& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> threads(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
  for (auto& thread : threads) {
    thread = std::jthread([&] {
      for (size_t i = next++; i < count; i = next++) work(i);
    });
  }
}

}  // namespace korva
