// Measures finished clips, and turns down those that clip, click or stand out in loudness.
#pragma once

#include <string>

#include "bake/sound/signal.h"

namespace korva {

// Loudness is in decibels below full scale, weighted roughly as the ear does.
inline constexpr float kEffectLoudness = -18;  // Of an effect's loudest moment.
inline constexpr float kMusicLoudness = -30;   // Of a tune, on average.

float PeakLoudness(const Signal& signal);
float MeanLoudness(const Signal& signal);

// Each throws, saying what is wrong. A tune is checked a channel at a time.
void CheckEffect(const Signal& signal);
void CheckLoop(const Signal& signal);

}  // namespace korva
