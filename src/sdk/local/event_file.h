// A file of the data folder that takes one JSON object a line, with `name` and `params`. When it is full it becomes
// "<file>.1", in place of the one before. A line is written whole or not at all. For the main thread only.
#pragma once

#include <filesystem>
#include <system_error>

#include "sdk/analytics_sdk.h"

namespace korva {

class EventFile {
 public:
  static constexpr std::size_t kFullSize = 1'000'000;

  explicit EventFile(const std::string& fileName);

  // An event that can't be written is lost, and the first of a series is told in one line; the game goes on.
  void Append(const std::string& name, const AnalyticsParameters& parameters);

 private:
  void DropCutLine();
  void TellLoss(const std::system_error& failure);

  std::filesystem::path path_;
  bool isFailing_ = false, isRefused_ = false;
};

}  // namespace korva
