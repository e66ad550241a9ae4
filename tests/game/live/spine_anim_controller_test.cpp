/*
 * Runs one skeleton animation in a scene of its own and counts how often its end is reported. The
 * tests let time pass to just before and just after the moment when the end is due.
 */
#include "game/live/spine_anim_controller.h"

#include <gtest/gtest.h>

#include "engine/scene/time.h"
#include "playtest/playtest.h"
#include "scenes/kit/panels.h"

namespace korva {
namespace {

// The bowl's one animation takes 0.8 s.
class SpineAnimControllerTest : public testing::Test {
 protected:
  Ref<SpineAnimController> bowl;
  // The scene callback assigns bowl, so bowl has to be declared, and thus constructed, before
  // game.
  Playtest game{{.scene = [this] { bowl = kit::WorldSkeleton(Object::Create("Root"), "Bowl", "filling_bowl", 0); }}};
  int ends = 0;

  void Play(float delay, float timeScale) {
    bowl->PlayAnim("Start", false, false, delay, {bowl, [this] { ++ends; }}, timeScale);
  }
};

TEST_F(SpineAnimControllerTest, PlaysAfterItsDelayAtItsOwnSpeedAndEndsOnce) {
  Play(0.5f, 2);
  EXPECT_EQ(bowl->GetSkeleton()->Current()->mixDuration, 0);
  // The end is due after 0.5 + 0.8 / 2 = 0.9 s, between the checks at 0.85 and 0.95 s.
  game.Wait(0.85f);
  EXPECT_EQ(ends, 0);
  game.Wait(0.1f);
  EXPECT_EQ(ends, 1);
  game.Wait(2);
  EXPECT_EQ(ends, 1);
}

TEST_F(SpineAnimControllerTest, StartsFromScratchOnlyForAnotherRig) {
  bowl->SetSkin("tuna");
  Play(0, 1);
  bowl->SetSkeletonDataAsset(Assets::Rig("filling_bowl"), "carrot");
  // The same rig again changes nothing, not even to the skin passed along with it.
  EXPECT_EQ(bowl->GetSkeleton()->SkinName(), "tuna");
  EXPECT_EQ(bowl->CurrentAnimationName(), "Start");
  bowl->SetSkeletonDataAsset(Assets::Rig("sushi_mat"), "default");
  game.Wait(1);
  // The new rig dropped the running animation, so its end is never reported.
  EXPECT_EQ(ends, 0);
}

TEST_F(SpineAnimControllerTest, MayGoOnWhileGameTimeStandsStill) {
  game.Wait(2);
  Play(0, 1);
  Time::SetScale(0);
  game.Wait(1);
  bowl->IgnoreTimescale = true;
  // Were the still second counted, 1.7 s would have passed and the end been reported; it is due at
  // 0.8 s from here.
  game.Wait(0.7f);
  EXPECT_EQ(ends, 0) << "it must not make up for the time before";
  game.Wait(0.2f);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace korva
