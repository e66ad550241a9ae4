/*
 * Measures loudness as weighted energy in overlapping windows, and holds clips to limits.
 * Loudnesses serves every measure: the highest of its short windows is an effect's loudest moment,
 * one window over the whole signal gives the mean, and phrase windows find passages that stand
 * out. Both clip checks begin with CheckPeak, because it turns down an empty signal before they
 * read its first and last samples.
 */
#include "bake/sound/measure.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/toolchain.h"

namespace korva {
namespace {

constexpr float kMoment = 0.15f, kPhrase = 4;  // Seconds.
constexpr float kBassCut = 90, kPresence = 1700, kPresenceBoost = 0.58f;
constexpr float kClipping = 0.98f;
constexpr float kSilentEnd = 0.002f;
constexpr float kEffectBelow = 9, kEffectAbove = 3;  // Decibels either side of kEffectLoudness.
// Around kMusicLoudness of -30 this lets a tune average -32 to -28 dB, and a phrase reach -35 to
// -25.
constexpr float kMusicTolerance = 2, kPhraseTolerance = 5;
constexpr float kSeamNeighbourhood = 0.005f, kSeamTolerance = 2;

// The loudness of each stretch of `seconds`, the stretches overlapping by three quarters.
std::vector<float> Loudnesses(const Signal& signal, float seconds) {
  // Entry n holds the energy of the first n samples, so any window's energy is one subtraction.
  std::vector<double> energyUpTo(1);
  Filter bass, presence;
  for (const float sample : signal) {
    const float cut = bass.Step(sample, kBassCut).high;
    // Well above kPresence the two parts add up to 1.58 times the amplitude, about 4 dB more.
    const float weighted = cut + kPresenceBoost * presence.Step(cut, kPresence).high;
    energyUpTo.push_back(energyUpTo.back() + weighted * weighted);
  }
  // At least 4, as the loop below steps by a quarter of it and would stand still at 0.
  const size_t window = std::max<size_t>(4, SamplesIn(seconds));
  // Repeating the last sum pads a short signal with silence, so there is always one window. A
  // steady 0.05 s sound in a 0.15 s window thus measures about 4.8 dB lower.
  energyUpTo.resize(std::max(energyUpTo.size(), window + 1), energyUpTo.back());
  std::vector<float> loudnesses;
  for (size_t start = 0; start + window < energyUpTo.size(); start += window / 4) {
    const double power = (energyUpTo[start + window] - energyUpTo[start]) / static_cast<double>(window);
    loudnesses.push_back(ToDecibels(static_cast<float>(std::sqrt(power))));
  }
  return loudnesses;
}

void CheckPeak(const Signal& signal) {
  if (signal.empty()) throw std::runtime_error("it is empty");
  if (Peak(signal) > kClipping) throw std::runtime_error("it clips");
}

void CheckLoudness(std::string_view of, float loudness, float lowest, float highest) {
  if (loudness >= lowest && loudness <= highest) return;
  throw std::runtime_error(
      fmt::format("the loudness of {} is {:.1f} dB, outside {:.0f} to {:.0f}", of, loudness, lowest, highest));
}

}  // namespace

float PeakLoudness(const Signal& signal) { return ranges::max(Loudnesses(signal, kMoment)); }
float MeanLoudness(const Signal& signal) { return Loudnesses(signal, SecondsIn(signal.size())).front(); }

void CheckEffect(const Signal& signal) {
  CheckPeak(signal);
  if (std::max(std::abs(signal.front()), std::abs(signal.back())) > kSilentEnd)
    throw std::runtime_error("it clicks at an end");
  CheckLoudness("the effect", PeakLoudness(signal), kEffectLoudness - kEffectBelow, kEffectLoudness + kEffectAbove);
}

void CheckLoop(const Signal& signal) {
  CheckPeak(signal);
  CheckLoudness("the tune", MeanLoudness(signal), kMusicLoudness - kMusicTolerance, kMusicLoudness + kMusicTolerance);
  for (const float phrase : Loudnesses(signal, kPhrase)) {
    CheckLoudness("a phrase", phrase, kMusicLoudness - kPhraseTolerance, kMusicLoudness + kPhraseTolerance);
  }
  // A click is a step across the seam that is much steeper than any step near it.
  float steepest = kSilentEnd / kSeamTolerance;
  for (size_t i = 1; i < std::min(SamplesIn(kSeamNeighbourhood), signal.size()); ++i) {
    const size_t back = signal.size() - i;
    steepest = std::max({steepest, std::abs(signal[i] - signal[i - 1]), std::abs(signal[back] - signal[back - 1])});
  }
  // `steepest` starts at half of kSilentEnd, so a step of up to 0.002 passes even between silent
  // ends.
  if (std::abs(signal.front() - signal.back()) > steepest * kSeamTolerance)
    throw std::runtime_error("it clicks at the loop point");
}

}  // namespace korva
