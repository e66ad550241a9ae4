#include "bake/sound/sources.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "bake/sound/instruments.h"
#include "bake/words.h"
#include "engine/core/toolchain.h"

namespace korva {
namespace {

constexpr float kHighestPartial = 15000;
constexpr float kRingsToSilence = 7;  // Time constants after which a grain is 60 dB down.
constexpr float kBubbleRing = 14;     // A bubble's time constant, in its own cycles.
constexpr float kBubbleRise = 0.16f;  // How far its pitch climbs in one time constant.

// The resonances of a small, bright voice, in hertz; "m" is the closed mouth.
struct Vowel {
  char letter;
  std::array<float, 3> formants;
  float openness;
};
constexpr Vowel kVowels[] = {{'a', {1080, 1620, 3400}, 1.0f}, {'e', {680, 2500, 3500}, 0.9f},
                             {'i', {430, 3100, 3900}, 0.7f},  {'o', {640, 1080, 3300}, 0.8f},
                             {'u', {450, 1150, 3200}, 0.5f},  {'m', {330, 1300, 2900}, 0.1f}};
constexpr float kFormantWidths[] = {190, 260, 380};
constexpr float kFormantGains[] = {1, 0.55f, 0.2f};
constexpr float kVoiceBody = 0.45f;    // Fundamental that is heard whatever the vowel.
constexpr float kVoiceGlide = 0.004f;  // Rounds the corners of the pitch curve, a sample at a time.
constexpr int kVoiceHarmonics = 14;

// The standard distributions differ between libraries; this does not.
float Uniform(std::mt19937& random) { return static_cast<float>(random() >> 8) / (1 << 24); }
float White(std::mt19937& random) { return 2 * Uniform(random) - 1; }

struct Layer {
  float Progress(size_t sample) const { return static_cast<float>(sample) / static_cast<float>(length); }

  const RecipeLine& line;
  size_t length;
  float pitchFactor;
  std::mt19937& random;
};

// The frequency at each sample: the pitch curve with its vibrato.
Signal PitchOf(const Layer& layer) {
  const Contour pitch = layer.line.List("pitch"), vibrato = layer.line.List("vibrato", "0,0");
  Signal hertz(layer.length);
  for (size_t i = 0; i < hertz.size(); ++i) {
    const float semitones = vibrato.At(1) * std::sin(kTau * vibrato.At(0) * SecondsIn(i));
    hertz[i] = pitch.At(layer.Progress(i)) * layer.pitchFactor * std::exp2(semitones / 12);
  }
  return hertz;
}

Signal Tone(const Layer& layer) {
  const Signal hertz = PitchOf(layer);
  const auto ratios = layer.line.List("partials", "1").points;
  const float bright = layer.line.Value("bright", "0.4"), damping = layer.line.Value("damping", "0");
  Signal signal(layer.length);
  float strength = 1;
  for (const float ratio : ratios) {
    float phase = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
      phase = std::fmod(phase + hertz[i] * ratio / kSampleRate, 1.0f);
      if (hertz[i] * ratio > kHighestPartial) continue;
      signal[i] += strength * std::sin(kTau * phase) * std::exp(-damping * (ratio - 1) * SecondsIn(i));
    }
    strength *= bright;
  }
  return signal;
}

Signal Noise(const Layer& layer) {
  Signal signal(layer.length);
  for (float& sample : signal) sample = White(layer.random);
  return signal;
}

// Scatters small sounds at random, `rate` a second, at pitches within `spread` octaves of the curve. A few are loud
// and many faint, as when something breaks. The first falls on the start, so that the attack is never left to chance.
template <class MakeGrain>
Signal Scatter(const Layer& layer, MakeGrain&& makeGrain) {
  const Signal hertz = PitchOf(layer);
  const Contour rate = layer.line.List("rate");
  const float spread = layer.line.Value("spread", "0.7");
  Signal signal;
  for (size_t i = 0; i < layer.length; ++i) {
    if (i > 0 && Uniform(layer.random) >= rate.At(layer.Progress(i)) / kSampleRate) continue;
    const float strength = i == 0 ? 0.7f : 0.12f + 0.88f * std::pow(Uniform(layer.random), 3.0f);
    const Signal grain = makeGrain(hertz[i] * std::exp2(spread * White(layer.random)));
    MixInto(signal, grain, i, strength / Peak(grain));
  }
  signal.resize(layer.length);
  return signal;
}

Signal Crackle(const Layer& layer) {
  const float ring = std::max(layer.line.Value("ring", "0.001"), SecondsIn(2));
  return Scatter(layer, [&](float hertz) {
    constexpr float kResonance = 2.5f;
    Signal grain(SamplesIn(ring * kRingsToSilence + kRingsToSilence / hertz));
    Filter filter;
    for (size_t i = 0; i < grain.size(); ++i) {
      grain[i] = filter.Step(White(layer.random) * std::exp(-SecondsIn(i) / ring), hertz, kResonance).band;
    }
    return grain;
  });
}

Signal Bubbles(const Layer& layer) {
  return Scatter(layer, [](float hertz) {
    const float ring = kBubbleRing / hertz;
    Signal grain(SamplesIn(ring * kRingsToSilence));
    for (size_t i = 0; i < grain.size(); ++i) {
      const float time = SecondsIn(i), age = time / ring;
      grain[i] = std::sin(kTau * hertz * time * (1 + kBubbleRise * age / 2)) * std::exp(-age) * Ramp(time * hertz);
    }
    return grain;
  });
}

// Harmonics of the pitch, weighted by the resonances of a mouth that moves through the letters of `say`.
Signal Voice(const Layer& layer) {
  std::array<Contour, 3> formants;
  Contour openness;
  for (const char letter : layer.line.Text("say")) {
    const auto* vowel = ranges::find(kVowels, letter, &Vowel::letter);
    if (vowel == std::end(kVowels)) throw std::runtime_error(fmt::format("a voice cannot say '{}'", letter));
    for (size_t f = 0; f < formants.size(); ++f) formants[f].points.push_back(vowel->formants[f]);
    openness.points.push_back(vowel->openness);
  }
  const Signal target = PitchOf(layer);
  const Contour breath = layer.line.List("breath", "0.05");
  std::array<Filter, 3> breathFilters;
  Signal signal(layer.length);
  float phase = 0, hertz = target.front();
  for (size_t i = 0; i < signal.size(); ++i) {
    const float progress = layer.Progress(i), air = breath.At(progress), hiss = White(layer.random);
    hertz += (target[i] - hertz) * kVoiceGlide;
    phase = std::fmod(phase + hertz / kSampleRate, 1.0f);
    float voiced = kVoiceBody * std::sin(kTau * phase), breathed = 0;
    for (size_t f = 0; f < formants.size(); ++f) {
      const float centre = formants[f].At(progress), gain = kFormantGains[f] * openness.At(progress);
      for (float harmonic = 1; harmonic <= kVoiceHarmonics; ++harmonic) {
        const float distance = (harmonic * hertz - centre) / kFormantWidths[f];
        voiced += gain / (1 + distance * distance) / std::sqrt(harmonic) * std::sin(kTau * phase * harmonic);
      }
      breathed += breathFilters[f].Step(hiss, centre, centre / kFormantWidths[f]).band;
    }
    signal[i] = std::lerp(voiced, breathed, air);
  }
  return signal;
}

// `play` is ABC, in sixteenth notes of `step` seconds each.
Signal Notes(const Layer& layer) {
  const std::string abc = fmt::format(
      "X:1\nM:none\nL:1/16\nQ:1/4={:.0f}\nK:C\n%%MIDI program {}\n%%MIDI nobeataccents\n%%MIDI transpose {:.0f}\n{}\n",
      15 / layer.line.Value("step"), layer.line.Text("program"), 12 * std::log2(layer.pitchFactor),
      layer.line.Text("play"));
  const auto [left, right] = PlayAbc(abc, Hall::kDry);
  Signal signal = left;
  MixInto(signal, right, 0, 1);
  const float audible = Peak(signal) * FromDecibels(-50);
  signal.erase(signal.begin(), ranges::find_if(signal, [&](float sample) { return std::abs(sample) > audible; }));
  signal.resize(layer.length);
  return signal;
}

}  // namespace

Signal MakeSource(const RecipeLine& line, float pitchFactor, std::mt19937& random) {
  static const std::map<std::string, Signal (*)(const Layer&)> kSources = {
      {"tone", Tone}, {"noise", Noise}, {"crackle", Crackle}, {"bubbles", Bubbles}, {"voice", Voice}, {"notes", Notes}};
  if (!kSources.contains(line.kind)) throw std::runtime_error(fmt::format("there is no source \"{}\"", line.kind));
  const size_t length = SamplesIn(line.Value("for"));
  if (length == 0) throw std::runtime_error("for= must be above 0");
  return kSources.at(line.kind)({line, length, pitchFactor, random});
}

}  // namespace korva
