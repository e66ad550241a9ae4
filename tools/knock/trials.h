// The ways of knocking the game about. Each trial is given a number, which decides all that it does, and an empty data
// folder. It throws when the game has not stood up to it.
#pragma once

#include <filesystem>
#include <stdexcept>

#include "engine/core/log.h"

namespace korva {

void MonkeyTrial(int number, const std::filesystem::path& folder);
void KillTrial(int number, const std::filesystem::path& folder);
void DamageTrial(int number, const std::filesystem::path& folder);
void WildValueTrial(int number, const std::filesystem::path& folder);
int WildValueCount();

// Trials look at what is left afterwards, so their player need not play at the full frame rate.
inline constexpr float kCheapFrame = 1 / 20.f;

inline void Require(bool holds, const std::string& fault) {
  if (!holds) throw std::runtime_error(fault);
}

inline void RequireNoErrors() {
  const auto errors = Log::TakeErrors();
  Require(errors.empty(), fmt::format("logged: {}", fmt::join(errors, "; ")));
}

}  // namespace korva
