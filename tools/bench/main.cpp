// korvanest-bench: measures the engine and the game.
#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "bench/benchmark.h"
#include "engine/core/log.h"

namespace {

int PositiveNumber(std::string_view text) {
  int number = 0;
  const auto result = std::from_chars(text.begin(), text.end(), number);
  // The number stays 0 when nothing can be read or the value overflows an int, so this one test
  // refuses "", "12x", "-5" and "99999999999".
  if (result.ptr != text.end() || number <= 0)
    throw std::invalid_argument(fmt::format("{} is no positive number", text));
  return number;
}

void PrintUsage(std::FILE* out) {
  fmt::print(out, "Usage:\n");
  for (const auto* each : korva::Benchmark::All()) {
    fmt::print(out, "  korvanest-bench {} {}\n      {}\n", each->name, fmt::join(each->parameters, " "), each->purpose);
  }
}

}  // namespace

// Exits with 0 on success or requested help, 1 after an exception or a logged error, and 2 when no
// benchmark fits the words.
int main(int argc, char** argv) try {
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  for (const auto* benchmark : korva::Benchmark::All()) {
    // The count of arguments must match as well as the name, which lets two benchmarks share one:
    // "screens" and "screens 720 960" run different entries.
    if (words.size() != 1 + benchmark->parameters.size() || words[0] != benchmark->name) continue;
    std::vector<int> arguments;
    for (const auto word : std::span(words).subspan(1)) arguments.push_back(PositiveNumber(word));
    korva::Log::SetThreshold(korva::Log::Level::Warning);
    benchmark->run(arguments);
    return korva::Log::ErrorCount() > 0;
  }
  const bool wantsHelp = words.size() == 1 && words[0] == "--help";
  PrintUsage(wantsHelp ? stdout : stderr);
  return wantsHelp ? 0 : 2;
} catch (const std::exception& failure) {
  fmt::print(stderr, "korvanest-bench: {}\n", failure.what());
  return 1;
}
