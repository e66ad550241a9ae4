// The console log, safe to use from any thread. Errors are counted, so that tests and tools can insist on none.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

namespace korva::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& message);
// Messages below this level are not printed.
void SetThreshold(Level level);

int ErrorCount();
// Hands over the latest errors that nobody has taken yet, or those of them that contain a text.
std::vector<std::string> TakeErrors(std::string_view containing = {});

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace korva::Log
