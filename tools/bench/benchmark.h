// A subcommand of korvanest-bench. Each has a file of its own, in which a static Benchmark announces it.
#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace korva {

struct Benchmark {
  // Gets one positive number for each parameter.
  using Run = std::function<void(std::span<const int> arguments)>;

  Benchmark(std::string name, std::vector<std::string> parameters, std::string purpose, Run run)
      : name(std::move(name)), purpose(std::move(purpose)), parameters(std::move(parameters)), run(std::move(run)) {
    All().push_back(this);
  }
  static std::vector<const Benchmark*>& All() {
    static std::vector<const Benchmark*> all;
    return all;
  }

  std::string name, purpose;
  std::vector<std::string> parameters;
  Run run;
};

template <class Work>
double Milliseconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The time that the processor has worked for this thread, or for another clock's owner. Unlike the time of day, it
// hardly depends on what else the machine is doing.
template <class Work>
double CpuMilliseconds(Work&& work, clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
  const auto read = [clock] {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
  };
  const double start = read();
  work();
  return read() - start;
}

}  // namespace korva
