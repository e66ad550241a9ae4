// Mono sound as floats at the bake's one sample rate, and the small pieces of signal processing that shape it.
#pragma once

#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace korva {

using Signal = std::vector<float>;

inline constexpr int kSampleRate = 44100;
inline constexpr float kTau = 2 * std::numbers::pi_v<float>;

inline size_t SamplesIn(double seconds) {
  return static_cast<size_t>(std::lround(std::max(0.0, seconds) * kSampleRate));
}
inline float SecondsIn(size_t samples) { return static_cast<float>(samples) / kSampleRate; }
inline float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }
inline float ToDecibels(float amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9f)); }

// Rises smoothly from 0 to 1 as `x` does, and stays there.
inline float Ramp(float x) { return x >= 1 ? 1 : 0.5f - 0.5f * std::cos(kTau / 2 * x); }

float Peak(std::span<const float> signal);
void Scale(Signal& signal, float gain);
void MixInto(Signal& mix, const Signal& part, size_t start, float gain);  // Lengthens `mix` as needed.
void FadeEnds(Signal& signal, float inSeconds, float outSeconds);

// Turns the signal down, smoothly and only around its peaks, so that none is above `ceiling`.
void Limit(Signal& signal, float ceiling);

// Adds a small room's echoes, `wet` times as strong as the signal itself.
void AddRoom(Signal& signal, float wet, float decaySeconds);

// A two-pole state-variable filter, which stays stable while its frequency is swept.
class Filter {
 public:
  static constexpr float kFlat = 0.707f;
  struct Output {
    float low, band, high;
  };

  Output Step(float input, float hertz, float q = kFlat);

 private:
  float first_ = 0, second_ = 0, hertz_ = 0, g_ = 0;
};

}  // namespace korva
