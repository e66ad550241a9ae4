/*
 * Checks how tweens move, scale and fade objects, and when they call back. The fixture keeps one
 * component, its object and a reference into the object's anchored x. A test starts tweens on the
 * component, lets frames pass with Wait or Step, and reads the outcome straight from the object.
 * Several tests rely on a tween writing its goal exactly on its last frame, so they compare with
 * equality.
 */
#include "engine/tween/tween.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/time.h"
#include "support/app_test.h"

namespace korva {
namespace {

struct Mover : Component {};

class TweenTest : public AppTest {
 protected:
  // The order of these members matters: object is taken from mover, and x refers into object.
  Ref<Mover> mover = Make<Mover>();
  Object& object = *mover->object();
  float& x = object.anchoredPosition.x;
};

TEST_F(TweenTest, ReadsItsStartWhenItsDelayEndsAlsoOnAnInactiveObject) {
  object.SetActive(false);
  Tween::MoveLocalX(mover, 20, 1).Delay(1);
  Wait(0.5f);
  // Set during the delay. The tween starts from 10 at 1 s and is half done at 1.5 s, which gives
  // 15; a start read at creation would give 10.
  x = 10;
  Wait(1);
  EXPECT_NEAR(x, 15, 0.01f);
}

TEST_F(TweenTest, EveryEaseLandsExactlyAndOnTime) {
  for (const std::string_view name : EnumNames<Ease>()) {
    // So far from the goal, a last frame that added up start and distance could miss 0.1 by
    // rounding. At 60 frames a second 0.3 s is 18 steps, so the tween still runs after 17.
    x = 1234.5f;
    const Tween tween = Tween::MoveLocalX(mover, 0.1f, 0.3f).Eased(*ParseEnum<Ease>(name));
    Step(17);
    EXPECT_TRUE(tween.IsRunning()) << name;
    Step();
    EXPECT_FALSE(tween.IsRunning()) << name;
    EXPECT_EQ(x, 0.1f) << name;
  }
}

TEST_F(TweenTest, TheLaterOfTwoHasTheLastWord) {
  Tween::MoveLocalX(mover, 1, 1);
  Tween::MoveLocalX(mover, 2, 1);
  Wait(1);
  EXPECT_EQ(x, 2);
}

// Under a parent with a rectangle, the local position is measured from a point that is not the anchored position's.
TEST_F(TweenTest, ALocalAxisUnderAStretchedParentLandsOnItsGoalAndLeavesTheOtherAxes) {
  const ObjectRef parent = Object::Create("Panel");
  parent->sizeDelta = {200, 100};
  object.SetParent(parent, false);
  object.anchorMin = {0, 0};
  object.anchorMax = {1, 0.5f};
  object.SetLocalPosition(Vec3(3, 4, 5));
  Tween::MoveLocalY(mover, 30, 1);
  Wait(0.5f);
  EXPECT_EQ(object.LocalPosition().x, 3);
  EXPECT_EQ(object.LocalPosition().z, 5);
  Wait(0.5f);
  EXPECT_EQ(object.LocalPosition().y, 30);
  // The anchors span y from -50 to 0 in the parent, and their middle is -25, so local 30 lies 55
  // above it.
  EXPECT_EQ(object.anchoredPosition.y, 55);
}

// As when the screen takes a new shape: it lands where a move begun under the new rectangle would.
TEST_F(TweenTest, ALocalMoveKeepsToTheAnchorsWhenTheParentsRectangleChangesUnderIt) {
  const ObjectRef parent = Object::Create("Panel");
  parent->sizeDelta = {200, 100};
  object.SetParent(parent, false);
  object.anchorMin = object.anchorMax = {0.5f, 0};
  object.SetLocalPosition(Vec3(0, -50, 0));
  Tween::MoveLocalY(mover, 0, 1);
  Wait(0.5f);
  parent->sizeDelta = {200, 300};
  Wait(0.5f);
  // Local 0 was 50 above the bottom anchor at -50. At a height of 300 that anchor is at -150, so
  // the same 50 now means local -100.
  EXPECT_EQ(object.anchoredPosition.y, 50);
  EXPECT_EQ(object.LocalPosition().y, -100);
}

TEST_F(TweenTest, CancellingAnObjectCompletesOnlyWhenAskedAndSparesValueTweens) {
  int completions = 0;
  Tween::Value(0, 7, 1, {mover, [&](float value) { x = value; }});
  for (const bool runCompletions : {false, true}) {
    Tween::Scale(mover, 2, 1).OnComplete(mover, [&] { ++completions; });
    // Running the completions does not apply the goal: the scale stays 1 in both rounds. The value
    // tween outlives the first Cancel and ends in the first Wait.
    Tween::Cancel(mover, runCompletions);
    Wait(1);
    EXPECT_EQ(completions, int{runCompletions});
  }
  EXPECT_EQ(object.localScale.x, 1);
  EXPECT_EQ(x, 7);
}

TEST_F(TweenTest, CallbacksMayCancelTweensAndStartMoreThanWereReserved) {
  Tween::Reserve(4);
  int completions = 0;
  const Action count{mover, [&] { ++completions; }};
  // The update cancels its own tween and the move started after it, so neither is counted and x
  // stays 0. The 500 new tweens outgrow the reserve while tweens are being updated.
  Tween::Wait(mover, 0.5f).OnComplete(count).OnUpdate({mover, [&] {
                                                         Tween::Cancel(mover);
                                                         for (int i = 0; i < 500; ++i)
                                                           Tween::Wait(mover, 0.1f).OnComplete(count);
                                                       }});
  Tween::MoveLocalX(mover, 5, 0).OnComplete(count);
  Wait(1);
  EXPECT_EQ(completions, 500);
  EXPECT_EQ(x, 0);
}

TEST_F(TweenTest, OnlyAnUnscaledTweenGoesOnWhileTimeStands) {
  Time::SetScale(0);
  Tween::Scale(mover, 2, 1);
  Tween::MoveLocalX(mover, 10, 1).Unscaled().PingPong();
  // Three full legs and a quarter of the way back from 10 give 7.5.
  Wait(3.25f);
  EXPECT_NEAR(x, 7.5f, 0.01f);
  EXPECT_EQ(object.localScale.x, 1);
}

TEST_F(TweenTest, FadingASpriteObjectFadesItsChildSprites) {
  object.Add<SpriteRenderer>();
  const auto child = Make<SpriteRenderer>("Child", mover);
  Tween::AlphaAll(mover, 0, 1);
  Wait(0.5f);
  EXPECT_NEAR(child->color.a, 0.5f, 0.001f);
}

}  // namespace
}  // namespace korva
