// What the programs' main functions share: one clear line and a failure code for whatever goes wrong. Whatever is
// thrown while the options are read is a bad command line (2, with a pointer to --help); whatever is thrown after
// that is a situation that the program can't run in (1).
#pragma once

#include <fmt/format.h>

#include <CLI/CLI.hpp>

namespace korva {

template <class Body>
int RunProgram(CLI::App& options, int argc, char** argv, Body body) {
  constexpr int kBadOptions = 2;
  try {
    options.parse(argc, argv);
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
