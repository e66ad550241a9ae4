/*
 * Checks the rules that baked sound must pass and the clips that recipes and tunes bake into. The
 * checks are fed a synthetic note that is spoilt one way at a time, so that each failure can be
 * matched by its message. The bake tests go from source text to a bundle and look at its names,
 * lengths and files.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/sound/clips.h"
#include "bake/sound/measure.h"

namespace korva {
namespace {

auto FailsWith(const char* text) { return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(text)); }

// Ten seconds of a steady note. At a whole number of hertz it ends where it began.
Signal Note(float hertz, float loudness) {
  Signal signal(SamplesIn(10));
  for (size_t i = 0; i < signal.size(); ++i) signal[i] = std::sin(2 * std::numbers::pi * hertz * i / kSampleRate);
  // The gap between the wanted and the measured loudness is in decibels, and is turned into a
  // factor for the samples.
  Scale(signal, FromDecibels(loudness - MeanLoudness(signal)));
  return signal;
}

TEST(SoundChecks, CatchClippingClicksAndUnevenLoudness) {
  Signal effect = Note(440, kEffectLoudness);
  EXPECT_THAT([&] { CheckEffect(effect); }, FailsWith("clicks"));
  FadeEnds(effect, 0.01f, 0.01f);
  EXPECT_NO_THROW(CheckEffect(effect));
  Scale(effect, 2);
  EXPECT_THAT([&] { CheckEffect(effect); }, FailsWith("loudness"));
  // The doubled effect is still too loud here, yet the message must name the clipping.
  effect[1000] = 1;
  EXPECT_THAT([&] { CheckEffect(effect); }, FailsWith("clips"));

  Signal tune = Note(440, kMusicLoudness);
  EXPECT_NO_THROW(CheckLoop(tune));
  // Ten seconds hold 4400.25 cycles, so the note stops a quarter cycle on, at a peak, while its
  // start is at zero.
  EXPECT_THAT([] { CheckLoop(Note(440.025f, kMusicLoudness)); }, FailsWith("loop point"));
  // Silences the tune from 1 s to 4.4 s and leaves both ends as they were, so that the loop point
  // still holds.
  std::fill_n(tune.begin() + SamplesIn(1), SamplesIn(3.4), 0.0f);
  EXPECT_THAT([&] { CheckLoop(tune); }, FailsWith("phrase"));
}

TEST(SoundBake, AlternativesGiveNumberedClipsThatAreTheSameEveryTime) {
  const std::string recipe = "crackle for=0.2|0.3 rate=900 pitch=C7";
  const Bundle bundle = BakeEffect("crunch", recipe);
  ASSERT_EQ(bundle.index.clips.size(), 2u);
  EXPECT_EQ(bundle.index.clips[1].name, "crunch_2");
  EXPECT_NEAR(bundle.index.clips[1].length, 0.3, 0.02);
  EXPECT_TRUE(bundle.files == BakeEffect("crunch", recipe).files);
}

// Two bars of four beats, played twice, make 16 beats, and at 120 a minute these last 8 seconds. A
// loop of 12 would cut notes off, and one of 20 would end in a gap.
TEST(SoundBake, ATuneIsCutToItsLoopAndMustFillIt) {
  const auto bake = [](const std::string& beats) {
    return BakeTune("tune", "X:1\n%loop " + beats + " beats\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n|: CEGE | CEGE :|\n");
  };
  EXPECT_EQ(bake("16").index.clips.at(0).length, 8);
  EXPECT_THAT([&] { bake("12"); }, FailsWith("plays on"));
  EXPECT_THAT([&] { bake("20"); }, FailsWith("ends before"));
}

}  // namespace
}  // namespace korva
