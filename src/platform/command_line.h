// What the programs' main functions share: one clear line and a failure code for whatever goes wrong.
#pragma once

#include <fmt/format.h>

#include <CLI/CLI.hpp>

namespace korva {

template <class Body>
int RunProgram(CLI::App& options, int argc, char** argv, Body body) {
  constexpr int kBadOptions = 2;
  try {
    options.parse(argc, argv);
    body();
    return EXIT_SUCCESS;
  } catch (const CLI::Success& helpOrVersion) {
    return options.exit(helpOrVersion);
  } catch (const CLI::ParseError& failure) {
    fmt::print(stderr, "{}: {}; see --help\n", options.get_name(), failure.what());
    return kBadOptions;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}: {}\n", options.get_name(), failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace korva
