// What the programs' main functions share: one clear line and a failure code for whatever goes wrong. Whatever is
// thrown while the options are read is a bad command line (2, with a pointer to --help); whatever is thrown after
// that is a situation that the program can't run in (1).
#pragma once

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>

namespace korva {

// A count from 0 to 2^64 - 1 in plain decimal, where the library would take -1, or a number past the largest, as the
// largest.
inline const CLI::Validator kCount(
    [](const std::string& text) -> std::string {
      std::uint64_t value = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return fmt::format("'{}' is no count from 0 to {}", text, UINT64_MAX);
      return "";
    },
    "COUNT");

namespace command_line {

// An empty value, which the library reads as a zero or a default, and a value given to a switch are refused.
inline void RequireGivenValues(CLI::App& options) {
  for (const CLI::Option* option : options.get_options()) {
    if (option->get_expected_min() == 0) continue;
    for (const std::string& value : option->results()) {
      if (value.empty()) throw std::invalid_argument(fmt::format("{} is given an empty value", option->get_name()));
    }
  }
}

}  // namespace command_line

template <class Body>
int RunProgram(CLI::App& options, int argc, char** argv, Body body) {
  constexpr int kBadOptions = 2;
  try {
    for (CLI::Option* option : options.get_options()) {
      if (option->get_expected_min() == 0) option->disable_flag_override();
    }
    options.parse(argc, argv);
    command_line::RequireGivenValues(options);
  } catch (const CLI::Success& helpOrVersion) {
    return options.exit(helpOrVersion);
  } catch (const std::exception& failure) {  // Such as an option's own check, which may throw anything.
    fmt::print(stderr, "{}: {}; see --help\n", options.get_name(), failure.what());
    return kBadOptions;
  }
  try {
    body();
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}: {}\n", options.get_name(), failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace korva
