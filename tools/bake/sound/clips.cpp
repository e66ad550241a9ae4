#include "bake/sound/clips.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/sound/effect.h"
#include "bake/sound/instruments.h"
#include "bake/sound/measure.h"
#include "bake/sound/recipe.h"
#include "bake/sound/sound_files.h"
#include "bake/words.h"
#include "engine/audio/audio_clip.h"

namespace korva {
namespace {

constexpr float kLastBar = 1.5f;  // Seconds.
// Silence about an effect, so that the coder's noise around its onset and its tail fades out before the file's ends:
// the onset's short blocks reach a few ms, the long blocks of a tail 46 ms.
constexpr float kLeadIn = 0.006f, kLeadOut = 0.05f;
constexpr float kTailFade = 0.5f;
constexpr float kRinging = -8;  // Decibels below the tune, which what rings on after its end must not reach.

void AddClip(Bundle& bundle, const std::string& name, std::string_view extension, size_t samples, std::string bytes) {
  const std::string file = fmt::format("clips/{}.{}", name, extension);
  bundle.index.clips.push_back({name, file, SecondsIn(samples)});
  bundle.files[file] = std::move(bytes);
}

float NumberAfter(const std::string& abc, std::string_view start) {
  for (const auto& line : Split(abc, '\n')) {
    if (line.starts_with(start)) return Number(Words(line.substr(start.size())).at(0));
  }
  throw std::runtime_error(fmt::format("it needs a line that starts with \"{}\"", start));
}

// What rings on after the end is laid over the beginning, as it would be if the players went round again.
void FoldIntoLoop(Signal& signal, size_t length) {
  const size_t bar = SamplesIn(kLastBar);
  signal.resize(std::max(signal.size(), length + bar));
  const auto end = signal.begin() + static_cast<ptrdiff_t>(length);
  const float faint = MeanLoudness({signal.begin(), end}) + kRinging;
  Signal tail(end, signal.end());
  if (length < tail.size() || MeanLoudness(tail) > faint) throw std::runtime_error("it plays on after its %loop");
  if (MeanLoudness({end - static_cast<ptrdiff_t>(bar), end}) < faint)
    throw std::runtime_error("it ends before its %loop");
  FadeEnds(tail, 0, kTailFade);
  signal.resize(length);
  MixInto(signal, tail, 0, 1);
}

}  // namespace

Bundle BakeEffect(const std::string& name, const std::string& recipe) {
  Bundle bundle;
  const int variants = CountVariants(recipe);
  for (int variant = 0; variant < variants; ++variant) {
    Signal signal = RenderEffect(recipe, variant);
    CheckEffect(signal);
    signal.insert(signal.begin(), SamplesIn(kLeadIn), 0.0f);
    const size_t heard = signal.size();  // A channel that is only playing the silence after it counts as free.
    signal.resize(heard + SamplesIn(kLeadOut), 0.0f);
    std::string ogg = EncodeEffect(signal);
    CheckEffect(DecodeOgg(ogg).at(0));
    AddClip(bundle, variants > 1 ? fmt::format("{}_{}", name, variant + 1) : name, kEffectExtension, heard,
            std::move(ogg));
  }
  return bundle;
}

Bundle BakeTune(const std::string& name, const std::string& abc) {
  const size_t length = SamplesIn(60.0 * NumberAfter(abc, "%loop ") / NumberAfter(abc, "Q:1/4="));
  Stereo tune = PlayAbc(abc, Hall::kReverberant);
  for (Signal& channel : tune) FoldIntoLoop(channel, length);
  const float gain = FromDecibels(kMusicLoudness - (MeanLoudness(tune[0]) + MeanLoudness(tune[1])) / 2);
  for (Signal& channel : tune) Scale(channel, gain);

  std::string ogg = EncodeOgg(tune);
  for (const Signal& channel : DecodeOgg(ogg)) CheckLoop(channel);
  Bundle bundle;
  AddClip(bundle, name, "ogg", length, std::move(ogg));
  return bundle;
}

}  // namespace korva
