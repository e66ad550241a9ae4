// Listens to the real mixer, through its loopback device.
#include "platform/openal_device.h"

#include "engine/audio/audio_source.h"
#include "support/app_test.h"
#include "support/folders.h"

namespace korva {
namespace {

constexpr float kSilence = 1e-5f;

class OpenAlTest : public AppTest {
 protected:
  OpenAlTest() {
    platform.audio = device;
    Relaunch();
    Assets::Open(BakedAssetsFolder(), 1);
    source = Make<AudioSource>();
  }

  void Play(std::string_view clip) {
    source->clip = Assets::Clip(clip);
    source->Play();
  }

  // Runs the game for so long, and gives the root mean square of what was heard.
  float Loudness(float seconds) {
    double energy = 0, count = 0;
    for (float time = 0; time < seconds; time += kFrame) {
      Step();
      for (const Vec2 sample : device->Listen(std::lround(OpenAlDevice::kLoopbackRate * kFrame))) {
        energy += glm::dot(sample, sample);
        count += 2;
      }
    }
    return std::sqrt(energy / count);
  }
  // A change is faded in.
  bool IsSilent() {
    Loudness(0.1f);
    return Loudness(0.5f) < kSilence;
  }

  std::shared_ptr<OpenAlDevice> device = std::make_shared<OpenAlDevice>(OpenAlDevice::Output::Loopback);
  Ref<AudioSource> source;
};

TEST_F(OpenAlTest, AnEffectIsHeardOnceAtItsVolume) {
  Play("fanfare");
  const float full = Loudness(source->clip->length);
  EXPECT_GT(full, 0.005f);
  source->volume = 0.5f;
  EXPECT_TRUE(IsSilent());
  source->Play();
  EXPECT_NEAR(Loudness(source->clip->length) / full, 0.5f, 0.02f);
}

TEST_F(OpenAlTest, MusicStreamsToItsEndOrRoundAgain) {
  source->pitch = 3;
  for (const bool loop : {false, true}) {
    source->loop = loop;
    Play("music_1");
    const float length = source->clip->length / source->pitch;
    for (int part = 0; part < 10; ++part) EXPECT_GT(Loudness(length / 10), 0.002f);
    Loudness(0.2f);
    EXPECT_EQ(IsSilent(), !loop);
    EXPECT_EQ(source->IsPlaying(), loop);
  }
}

TEST_F(OpenAlTest, MusicComesBackAfterAPauseTheBackgroundAndAFrameThatStarvedIt) {
  Play("music_1");
  source->Pause();
  EXPECT_TRUE(IsSilent());
  source->UnPause();
  EXPECT_FALSE(IsSilent());

  app->SetPaused(true);
  EXPECT_TRUE(IsSilent());
  app->SetPaused(false);
  device->Listen(3 * OpenAlDevice::kLoopbackRate);
  EXPECT_FALSE(IsSilent());

  Destroy(source);
  EXPECT_TRUE(IsSilent());
}

TEST_F(OpenAlTest, AMissingFileIsLoggedAndTheGameGoesOn) {
  for (const char* file : {"gone.wav", "gone.ogg"}) {
    source->clip = std::make_shared<AudioClip>(AudioClip{.file = file, .length = 1});
    source->Play();
    ExpectError(file);
    EXPECT_TRUE(source->IsPlaying());
  }
}

}  // namespace
}  // namespace korva
