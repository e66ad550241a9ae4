/*
 * Processes signals in place. Most functions take a whole signal, but Filter::Step takes one
 * sample and carries its state to the next, so each signal needs its own Filter, fed in order.
 * Limit and AddRoom work out their gains or echoes in separate buffers before they touch the
 * samples.
 */
#include "bake/sound/signal.h"

#include <algorithm>

namespace korva {
namespace {

constexpr float kLimiterReach = 0.002f;  // Seconds either side of a peak.
constexpr float kHighestFilter = 0.45f * kSampleRate;

// In samples, and prime, so that the echoes never line up.
constexpr size_t kEchoDelays[] = {887, 1039, 1187, 1321, 1459, 1613, 1777, 1949};
constexpr size_t kDiffuserDelays[] = {347, 223, 113, 59};
constexpr float kDiffusion = 0.6f;
constexpr float kWallDamping = 0.3f;

float Energy(const Signal& signal) {
  double sum = 0;
  for (const float sample : signal) sum += sample * sample;
  return static_cast<float>(sum);
}

}  // namespace

float Peak(std::span<const float> signal) {
  float peak = 0;
  for (const float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Scale(Signal& signal, float gain) {
  for (float& sample : signal) sample *= gain;
}

void MixInto(Signal& mix, const Signal& part, size_t start, float gain) {
  mix.resize(std::max(mix.size(), start + part.size()));
  for (size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

void FadeEnds(Signal& signal, float inSeconds, float outSeconds) {
  const size_t in = std::min(SamplesIn(inSeconds), signal.size()), out = std::min(SamplesIn(outSeconds), signal.size());
  for (size_t i = 0; i < in; ++i) signal[i] *= Ramp(SecondsIn(i) / SecondsIn(in));
  // Ramp(0) is 0, so the outermost samples become exactly 0. A fade longer than the signal is cut
  // to its length.
  for (size_t i = 0; i < out; ++i) signal[signal.size() - 1 - i] *= Ramp(SecondsIn(i) / SecondsIn(out));
}

void Limit(Signal& signal, float ceiling) {
  const size_t reach = SamplesIn(kLimiterReach);
  Signal gains(signal.size(), 1);
  for (size_t peak = 0; peak < signal.size(); ++peak) {
    if (std::abs(signal[peak]) <= ceiling) continue;
    const float cut = 1 - ceiling / std::abs(signal[peak]);
    for (size_t i = peak - std::min(peak, reach); i < std::min(signal.size(), peak + reach); ++i) {
      const float nearness = 1 - std::abs(SecondsIn(i) - SecondsIn(peak)) / kLimiterReach;
      // A peak of 1.6 under a ceiling of 0.8 gets a gain of 0.5, easing back to 1 over 2 ms.
      // Taking the minimum keeps neighbouring peaks from adding up their cuts.
      gains[i] = std::min(gains[i], 1 - cut * Ramp(nearness));
    }
  }
  for (size_t i = 0; i < signal.size(); ++i) signal[i] *= gains[i];
}

void AddRoom(Signal& signal, float wet, float decaySeconds) {
  signal.resize(signal.size() + SamplesIn(decaySeconds));
  Signal room(signal.size());
  for (const size_t delay : kEchoDelays) {
    // Each echo loses 60 dB in `decaySeconds`, whatever its delay: 887 samples at 0.5 s lose 2.4
    // dB a round, a factor of 0.76.
    const float feedback = FromDecibels(-60 * SecondsIn(delay) / decaySeconds);
    Signal echo(signal.size());
    float damped = 0;
    for (size_t i = delay; i < echo.size(); ++i) {
      // A low-pass inside the loop, so high notes die away sooner than low ones.
      damped += (echo[i - delay] - damped) * (1 - kWallDamping);
      echo[i] = signal[i - delay] + damped * feedback;
    }
    MixInto(room, echo, 0, 1);
  }
  for (const size_t delay : kDiffuserDelays) {
    const Signal input = room;
    // An all-pass step, which multiplies the echoes without favouring a pitch. It needs the copy,
    // since `room` is overwritten as it goes.
    for (size_t i = delay; i < room.size(); ++i) room[i] = input[i - delay] + kDiffusion * (room[i - delay] - input[i]);
  }
  // Matches energies, so a `wet` of 0.3 adds a room with 0.09 of the signal's; a silent room would
  // divide by zero.
  if (Energy(room) > 0) MixInto(signal, room, 0, wet * std::sqrt(Energy(signal) / Energy(room)));
}

Filter::Output Filter::Step(float input, float hertz, float q) {
  // The tangent is worked out only when the frequency changes. The cap stays below half the sample
  // rate, where it would run to infinity.
  if (hertz != hertz_) g_ = std::tan(kTau / 2 * std::min(hertz, kHighestFilter) / kSampleRate);
  hertz_ = hertz;
  const float band = (first_ + g_ * (input - second_)) / (1 + g_ * (g_ + 1 / q));
  const float low = second_ + g_ * band;
  first_ = 2 * band - first_;
  second_ = 2 * low - second_;
  // The three outputs add up to the input, and dividing by q keeps the band's gain at 1 at its
  // centre.
  return {low, band / q, input - band / q - low};
}

}  // namespace korva
