/*
 * Renders one variant of a recipe as a mono signal. The lines work on one mix in their order: a
 * layer is made, filtered, shaped and added, while a room line echoes only what is already there,
 * so layers below it stay dry. The finished mix then loses its rumble, is levelled and limited,
 * and is trimmed and faded at its ends.
 */
#include "bake/sound/effect.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/sound/measure.h"
#include "bake/sound/sources.h"

namespace korva {
namespace {

constexpr float kRumble = 70;  // Hertz; a phone plays nothing below.
constexpr float kCeiling = 0.8f;
constexpr float kInaudible = 0.001f;
constexpr float kFadeIn = 0.001f, kFadeOut = 0.02f;
constexpr int kLevellingPasses = 2;  // The limiter takes back some of each gain.

void ApplyFilter(Signal& signal, const RecipeLine& line, const std::string& key, float Filter::Output::*output,
                 float pitchFactor) {
  if (!line.Has(key)) return;
  const Contour hertz = line.List(key);
  // `q` is read only for the band, so beside a lone `low` or `high` this function does not mark it
  // as read for CheckAllRead.
  const float q = output == &Filter::Output::band ? line.Value("q", "1.5") : Filter::kFlat;
  Filter filter;
  for (size_t i = 0; i < signal.size(); ++i) {
    // The cutoff follows the layer's shifted pitch: band=400,800 with a factor of 2 sweeps from
    // 800 Hz towards 1600.
    signal[i] = filter.Step(signal[i], hertz.At(SecondsIn(i) / SecondsIn(signal.size())) * pitchFactor, q).*output;
  }
}

void ApplyEnvelope(Signal& signal, const RecipeLine& line) {
  const Contour shape = line.List("shape", "1"), flutter = line.List("flutter", "0,0");
  const float decay = line.Value("decay", "1000"), length = SecondsIn(signal.size());
  for (size_t i = 0; i < signal.size(); ++i) {
    const float time = SecondsIn(i), dip = 0.5f - 0.5f * std::cos(kTau * flutter.At(0) * time);
    // `dip` swings from 0 to 1 and back, so flutter=8,0.5 takes the gain from 1 down to 0.5 eight
    // times a second.
    signal[i] *= shape.At(time / length) * std::exp(-time / decay) * (1 - flutter.At(1) * dip);
  }
  FadeEnds(signal, line.Value("attack", "0.002"), length * line.Value("release", "0.25"));
}

// The layer sounds once for each time in `at`; `gain` and `shift` run as curves over those repeats.
void MixLayer(Signal& mix, const RecipeLine& line, std::mt19937& random) {
  const auto starts = line.List("at", "0").points;
  const Contour gain = line.List("gain", "0"), shift = line.List("shift", "0");
  for (size_t i = 0; i < starts.size(); ++i) {
    const float progress = static_cast<float>(i) / std::max(1.0f, static_cast<float>(starts.size()) - 1);
    const float pitchFactor = std::exp2(shift.At(progress) / 12);
    Signal signal = MakeSource(line, pitchFactor, random);
    ApplyFilter(signal, line, "band", &Filter::Output::band, pitchFactor);
    ApplyFilter(signal, line, "low", &Filter::Output::low, pitchFactor);
    ApplyFilter(signal, line, "high", &Filter::Output::high, pitchFactor);
    ApplyEnvelope(signal, line);
    if (!(Peak(signal) > 0)) throw std::runtime_error("the layer is silent");
    // Dividing by the peak makes `gain` the layer's own level whatever the filters took away: at
    // -6 dB it peaks near 0.5.
    MixInto(mix, signal, SamplesIn(starts[i]), FromDecibels(gain.At(progress)) / Peak(signal));
  }
}

}  // namespace

Signal RenderEffect(const std::string& recipe, int variant) {
  Signal mix;
  float loudness = kEffectLoudness;
  for (const RecipeLine& line : ReadRecipe(recipe, variant)) {
    // Seeded by line, so that tuning one layer leaves the others as they were.
    std::seed_seq seed{variant, line.number};
    std::mt19937 random(seed);
    try {
      if (line.kind == "room") {
        AddRoom(mix, line.Value("wet"), line.Value("decay", "0.5"));
      } else if (line.kind == "level") {
        loudness = kEffectLoudness + line.Value("gain");
      } else {
        MixLayer(mix, line, random);
      }
      line.CheckAllRead();
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("line {}: {}", line.number, error.what()));
    }
  }
  if (mix.empty()) throw std::runtime_error("the recipe has no layer");

  Filter filter;
  for (float& sample : mix) sample = filter.Step(sample, kRumble).high;
  // The limiter lowers the loudness just set, so the second pass measures afresh. Limiting ends
  // each pass, which keeps the ceiling even if the loudness then falls a little short.
  for (int pass = 0; pass < kLevellingPasses; ++pass) {
    Scale(mix, FromDecibels(loudness - PeakLoudness(mix)));
    Limit(mix, kCeiling);
  }
  while (!mix.empty() && std::abs(mix.back()) < kInaudible) mix.pop_back();
  // Trimming comes first, or the fade would be spent on the inaudible tail.
  FadeEnds(mix, kFadeIn, kFadeOut);
  return mix;
}

}  // namespace korva
