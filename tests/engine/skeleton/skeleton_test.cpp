/*
 * Plays two still poses, 100 to the left and 100 to the right, so that the bone's x tells which
 * animation is in view and how far a mix has come. Play starts an entry that cuts in at once and
 * logs its name when it completes, Wait moves time on, and X applies the animation and reads the
 * bone.
 */
#include "engine/skeleton/skeleton.h"

#include "support/app_test.h"

namespace korva {
namespace {

// In "Left" and "Right" the one bone stands 100 to that side for a second.
RigRef TwoPoses(float settle = 0) {
  Rig rig{
      .name = "two", .bones = {{.name = "root", .settle = settle}}, .skins = {{.name = "default"}, {.name = "red"}}};
  for (const auto& [name, x] : {std::pair("Left", -100.f), std::pair("Right", 100.f)}) {
    // The single key at 0 holds for the whole second, so any x between -100 and 100 comes from
    // mixing or settling.
    rig.animations.push_back({.name = name, .duration = 1, .positions = {{0, {{0, Vec2(x, 0)}}}}});
  }
  return std::make_shared<Rig>(rig);
}

class SkeletonTest : public AppTest {
 protected:
  SkeletonTest() { skeleton->rig = TwoPoses(); }

  // The entry is returned by reference so that a case can change its delay, mix or callback before
  // time moves on.
  TrackEntry& Play(std::string_view name, bool loop) {
    TrackEntry& entry = skeleton->SetAnimation(name, loop);
    entry.mixDuration = 0;
    entry.onComplete = {skeleton, [this](const TrackEntry& done) { completed.push_back(done.name); }};
    return entry;
  }
  float X() { return skeleton->ApplyAnimation().world[0].origin.x; }

  Ref<Skeleton> skeleton = Make<Skeleton>();
  std::vector<std::string> completed;
};

TEST_F(SkeletonTest, CompletesAtItsEndAndAtTheEndOfEachLoop) {
  // An entry's time is seconds * entryScale * skeletonScale: 1 * 2 * 2 gives 4 loops and 0.05 *
  // 120 gives 6. A delay of 1 puts the end at 2 seconds, and without loop there is one completion
  // however long the wait.
  const struct {
    bool loop;
    float delay, entryScale, skeletonScale, seconds;
    std::size_t completions;
  } cases[] = {{false, 0, 1, 1, 0.98f, 0}, {false, 0, 1, 1, 1, 1},    {false, 0, 1, 1, 5, 1},
               {true, 0, 1, 1, 3, 3},      {false, 1, 1, 1, 1.9f, 0}, {false, 1, 1, 1, 2, 1},
               {true, 0, 2, 2, 1, 4},      {true, 0, 1, 0, 2, 0},     {true, 0, 120, 1, 0.05f, 6}};
  for (const auto& each : cases) {
    completed.clear();
    TrackEntry& entry = Play("Left", each.loop);
    entry.delay = each.delay;
    entry.timeScale = each.entryScale;
    skeleton->timeScale = each.skeletonScale;
    Wait(each.seconds);
    EXPECT_EQ(completed.size(), each.completions) << "case " << &each - cases;
  }
}

TEST_F(SkeletonTest, AReplacedEntryStaysInViewDuringDelayAndMixButNeverCompletes) {
  Play("Left", true);
  Wait(0.9f);
  TrackEntry& next = Play("Right", false);
  next.delay = next.mixDuration = 0.5f;
  Wait(0.4f);
  // Left passed its end during this wait, 0.1 seconds in, yet logs nothing because it has been
  // replaced.
  EXPECT_EQ(X(), -100);
  Wait(0.35f);
  // 0.75 seconds after the change, less the delay of 0.5, is 0.25 into a mix of 0.5: halfway from
  // -100 to 100.
  EXPECT_NEAR(X(), 0, 0.1f);
  Wait(3);
  EXPECT_EQ(X(), 100);
  EXPECT_THAT(completed, testing::ElementsAre("Right"));
}

TEST_F(SkeletonTest, ABoneThatSettlesFollowsACutFromWhereverItStands) {
  skeleton->rig = TwoPoses(0.5f);
  Play("Left", true);
  EXPECT_EQ(X(), -100);
  Play("Right", true);
  Wait(0.25f);
  // Half of the settling time covers three quarters of the way: -100 + 0.75 * 200 = 50.
  EXPECT_NEAR(X(), 50, 0.1f);
  Play("Left", true);
  EXPECT_NEAR(X(), 50, 0.1f);
  Wait(0.6f);
  EXPECT_EQ(X(), -100);
}

TEST_F(SkeletonTest, ACompletionMayStartTheNextAnimationWhichEndsTheLoopAndTheQueue) {
  Play("Left", true).onComplete = {skeleton, [this](const TrackEntry& done) {
                                     Play("Right", false);
                                     // Play has already replaced the entry that done refers to, so
                                     // that entry must live until its callback returns.
                                     completed.push_back(done.name);
                                   }};
  skeleton->AddAnimation("Left", true);
  // A single step of 3.5 seconds spans three ends of the loop, but the first one already hands
  // over to Right.
  skeleton->Advance(3.5f);
  Wait(2);
  EXPECT_THAT(completed, testing::ElementsAre("Left", "Right"));
  EXPECT_EQ(skeleton->AnimationName(), "Right");
}

TEST_F(SkeletonTest, AQueuedEntryFollowsAfterItsDelay) {
  Play("Left", false);
  skeleton->AddAnimation("Right", true, 0.5f).mixDuration = 0;
  // Right is due at 1 + 0.5 = 1.5 seconds, between this wait and the next.
  Wait(1.4f);
  EXPECT_EQ(X(), -100);
  EXPECT_EQ(completed.size(), 1u);
  Wait(0.2f);
  EXPECT_EQ(X(), 100);
}

TEST_F(SkeletonTest, ClearingKeepsThePoseUntilItIsReset) {
  Play("Left", true);
  skeleton->ClearTracks();
  Wait(2);
  EXPECT_EQ(X(), -100);
  EXPECT_TRUE(completed.empty());
  skeleton->SetToSetupPose();
  EXPECT_EQ(X(), 0);
}

TEST_F(SkeletonTest, WhatIsSetBeforeItWakesOutlastsTheInitialValues) {
  const ObjectRef hidden = Object::Create("Hidden");
  hidden->SetActive(false);
  // Play now acts on this skeleton, whose entry stands still until the object wakes. Right wins
  // over initialAnimation, while the skin, which no call has set, comes from initialSkin.
  skeleton = hidden->Add<Skeleton>();
  skeleton->rig = TwoPoses();
  skeleton->initialAnimation = "Left";
  skeleton->initialSkin = "red";
  Play("Right", false);
  Wait(2);
  EXPECT_TRUE(completed.empty());
  hidden->SetActive(true);
  Wait(1);
  EXPECT_THAT(completed, testing::ElementsAre("Right"));
  EXPECT_EQ(skeleton->SkinName(), "red");
}

TEST_F(SkeletonTest, UnknownNamesThrowAndChangeNothing) {
  Play("Left", true);
  skeleton->SetSkin("red");
  EXPECT_THROW(skeleton->SetAnimation("Up", true), std::invalid_argument);
  EXPECT_THROW(skeleton->SetSkin("blue"), std::invalid_argument);
  EXPECT_EQ(skeleton->AnimationName(), "Left");
  EXPECT_EQ(skeleton->SkinName(), "red");
}

}  // namespace
}  // namespace korva
