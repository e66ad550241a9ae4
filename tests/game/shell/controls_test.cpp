/*
 * Plays the button, the clock, the sound channels and the follower through real frames and reads
 * back what they report. Three of the subjects run in a tiny scene of their own, and the sound
 * test needs the full game. Input and time advance only when a test says so, which lets it place a
 * finger movement or a timer's end between two given frames.
 */
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/scene/time.h"
#include "game/core/global_controller.h"
#include "game/shell/sound_controller.h"
#include "game/shell/transform_follow.h"
#include "game/shell/ui_button.h"
#include "game/shell/ui_digital_clock.h"
#include "playtest/playtest.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/panels.h"

namespace korva {
namespace {

// A button and a clock, in a window of one pixel to a screen pixel.
PlaytestOptions SmallScene() {
  return {.size = {1080, 1920}, .scene = [] {
            const Node canvas =
                kit::RootCanvas(ObjectRef(&World::SceneRoot()), "UI", Object::Create("Camera")->Add<Camera>(), 0);
            kit::Button(canvas, "Button", "green", "", {1060, 200});
            kit::Clock(canvas, "Clock").At(0, 400);
          }};
}

// A press depends on how far the finger is from its starting point when it lifts: 99 pixels is a
// tap and 100 is a drag.
TEST(Button, TellsATapFromADrag) {
  struct Case {
    float far, end;
    int presses, fingerUps;
  };
  // Going out to 300 and back to 20 still presses. At 401 the finger counts as lifted while it is
  // still down, and again at the real release, hence two.
  for (const Case c : {Case{99, 99, 1, 1}, {100, 100, 0, 1}, {300, 20, 1, 1}, {401, 401, 0, 2}}) {
    Playtest game(SmallScene());
    const auto button = game.Find<UIButton>("Button");
    int presses = 0, clicks = 0, fingerUps = 0;
    button->onPress.Add(button, [&] { ++presses; });
    button->onClick.Add(button, [&] { ++clicks; });
    button->onFingerUp.Add(button, [&] { ++fingerUps; });
    game.Down({540, 960});
    for (float x : {c.far, c.end}) {
      // Gives the earlier position a frame of its own; without it the trip to 300 could pass
      // unseen.
      game.Step();
      game.Move({540 + x, 960});
    }
    game.Step();
    game.Up();
    game.Step();
    EXPECT_EQ(std::tuple(presses, clicks, fingerUps), std::tuple(c.presses, 1, c.fingerUps)) << c.far;
  }
}

TEST(Button, ComesBackToRestAfterQuickTapsAndCanBeSpent) {
  Playtest game(SmallScene());
  const auto button = game.Find<UIButton>("Button");
  int presses = 0;
  button->onPress.Add(button, [&] { ++presses; });
  button->IsOneTimeInteractable = true;
  // The face must come back to rest while game time stands still, so its animation cannot depend
  // on scaled time.
  Time::SetScale(0);
  for (int i = 0; i < 5; ++i) game.Tap("Button");
  game.Wait(0.2f);
  // Five taps, but the first one spends the button.
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(game.Find("Face")->LocalPosition(), Vec3(0));
  EXPECT_EQ(game.Find("Face")->localScale, Vec3(1));
}

TEST(Clock, ShowsTwoFieldsAndEndsOnTime) {
  Playtest game(SmallScene());
  const auto clock = game.Find<UIDigitalClock>("Clock");
  clock->SetUpTimer(3600);
  EXPECT_EQ(game.TextOf("Clock"), "01h 00m");
  clock->showTimeUnit = false;
  clock->SetUpTimer(600);
  int ends = 0;
  clock->OnEnd = {clock, [&] { ++ends; }};
  clock->StartTimer(0);
  game.Step(2);
  EXPECT_EQ(game.TextOf("Clock"), "09:59");
  // At 0.07 a frame, 15 frames make 1.05 seconds. A clock that dropped the remainder would take
  // about 630 seconds for 600.
  game.Wait(599.5f, 0.07f);  // Frames that do not divide a second must not slow it.
  EXPECT_EQ(ends, 0);
  game.Wait(2);
  EXPECT_EQ(ends, 1);
}

TEST(Sound, TheLastChannelIsOverwrittenAndAFadeStopsTheMusic) {
  Playtest game;
  const auto sound = SoundController::Instance();
  const ClipRef clip = Assets::Clip("fanfare");
  const auto channels = sound->EffectChannels();
  // There are nine channels, 0 to 8. The tenth sound finds them busy within the same frame and
  // takes over the last.
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(sound->PlaySingle(clip), *channels[std::min<std::size_t>(i, 8)]);
  EXPECT_TRUE(sound->PlaySingleExclusive(clip, 1, true));
  // The same clip is still playing, so an exclusive request for it is refused.
  EXPECT_FALSE(sound->PlaySingleExclusive(clip, 1, true));

  sound->PlayMusic(Assets::Clip("music_1"), true);
  sound->FadeMusic(0, 0.01f, true, -1);
  game.Step();
  // The volume is put back after the fade; left at 0, the replay below would be silent.
  EXPECT_TRUE(!sound->musicSource->IsPlaying() && sound->musicSource->volume == 1);
  sound->ReplayMusic();
  EXPECT_TRUE(sound->musicSource->IsPlaying());
}

TEST(TransformFollow, ClosesInOnItsAxesOnly) {
  Playtest game(SmallScene());
  const auto follower = Object::Create("Follower")->Add<TransformFollow>();
  follower->Target = Object::Create("Target");
  follower->Target->SetPosition(Vec3(7, 5, 0));
  follower->FollowAxis = Vector3Axis::X;
  follower->Offset = {1, 3, 0};
  // The goal is 7 + 1 = 8 and a call covers half of what remains: 4, 6, 7.
  for (float x : {4, 6, 7}) {
    follower->FixedUpdate();
    EXPECT_EQ(follower->object()->Position(), Vec3(x, 0, 0));
  }
  // Following also clears the offset on the axes that are not followed.
  EXPECT_EQ(follower->Offset, Vec3(1, 0, 0));
}

}  // namespace
}  // namespace korva
