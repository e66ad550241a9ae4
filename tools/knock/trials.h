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
// These take their numbers from one play, made once in the runner; the series functions make it.
int FlipSeries(const std::filesystem::path& root);
void FlipTrial(int number, const std::filesystem::path& folder);
int KindSeries(const std::filesystem::path& root);
void KindTrial(int number, const std::filesystem::path& folder);
int RightsCount();
void RightsTrial(int number, const std::filesystem::path& folder);
int HandleCount();
void HandleTrial(int number, const std::filesystem::path& folder);
int LinkCount();
void LinkTrial(int number, const std::filesystem::path& folder);
int RenameSeries(const std::filesystem::path& root);
void RenameTrial(int number, const std::filesystem::path& folder);
int RollbackSeries(const std::filesystem::path& root);
void RollbackTrial(int number, const std::filesystem::path& folder);
int DoubleDamageSeries(const std::filesystem::path& root);
void DoubleDamageTrial(int number, const std::filesystem::path& folder);
int OwedCount();
void OwedTrial(int number, const std::filesystem::path& folder);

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
