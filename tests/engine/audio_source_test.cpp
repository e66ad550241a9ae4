/*
 * Measures, by stepping frames until a source falls silent, how long it plays and what stops it.
 * The clip has a length but no file, so the timing can't come from sound.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/scene/time.h"
#include "support/app_test.h"

namespace korva {
namespace {

class AudioSourceTest : public AppTest {
 protected:
  void SetUp() override {
    source->clip = std::make_shared<AudioClip>(AudioClip{.length = 1});
    source->Play();
  }
  // How much longer it plays.
  float TimeLeft() {
    // The limit of 10 s ends the loop for a source that would never stop.
    float seconds = 0;
    for (; source->IsPlaying() && seconds < 10; seconds += kFrame) Step();
    return seconds;
  }

  Ref<AudioSource> source = Make<AudioSource>();
};

TEST_F(AudioSourceTest, WithoutADeviceItPlaysForAsLongAsItWouldBeHeard) {
  Time::SetScale(0);
  source->pitch = 2;
  // One second at double pitch takes 0.5 s, although the game's time stands still.
  EXPECT_NEAR(TimeLeft(), 0.5f, 2 * kFrame);

  source->pitch = 1;
  source->loop = true;
  source->Play();
  Wait(3.25f);
  source->loop = false;
  // After 3.25 s the fourth round is a quarter through; without looping, its remaining 0.75 s
  // still play.
  EXPECT_NEAR(TimeLeft(), 0.75f, 2 * kFrame);
}

TEST_F(AudioSourceTest, BothKindsOfPauseKeepItsPlace) {
  Wait(0.4f);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  Wait(2);
  source->UnPause();
  Audio::SetPaused(true);
  Wait(2);
  Audio::SetPaused(false);
  // Only the first 0.4 s count; neither pause of 2 s uses up any of the clip.
  EXPECT_NEAR(TimeLeft(), 0.6f, 2 * kFrame);
}

TEST_F(AudioSourceTest, NeitherACopyNorADeactivatedSourcePlays) {
  EXPECT_FALSE(Instantiate(source, {})->IsPlaying());
  source->object()->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace korva
