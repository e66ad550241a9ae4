/*
 * Runs a tutorial hand in a bare scene, reading its visibility from the child picture that the
 * fixture hangs under it and its position and angle from the object itself.
 */
#include "game/cooking/tut_hand.h"

#include "support/app_test.h"

namespace korva {
namespace {

class TutHandTest : public AppTest {
 protected:
  TutHandTest() {
    World::Build([&] {
      hand = Make<TutHand>();
      hand->hand = Object::Create("Hand", hand);
    });
  }
  bool IsShown() const { return hand->hand->IsActiveSelf(); }
  float X() const { return hand->object()->Position().x; }

  Ref<TutHand> hand;
};

TEST_F(TutHandTest, TracesItsPathOverAndOverUntilAnotherHintComes) {
  EXPECT_FALSE(IsShown());
  hand->ShowOnly({.Type = TutorialType::Move, .NodePositions = {{1, 0}, {11, 0}}}, 0);
  Wait(0.65f);
  EXPECT_FALSE(IsShown());
  Wait(0.55f);
  EXPECT_TRUE(IsShown());
  EXPECT_NEAR(X(), 6, 0.4f);
  Wait(0.7f);
  EXPECT_EQ(X(), 11);
  Wait(1.3f);
  EXPECT_NEAR(X(), 6, 0.6f);

  const ObjectRef node = Object::Create("Node");
  node->SetPosition(Vec2(-3, 0));
  // The node at x = -3 takes precedence over the written position 7.
  hand->ShowOnly({.Type = TutorialType::Tap, .Nodes = {node}, .NodePositions = {{7, 7}}}, 90);
  Wait(3);
  EXPECT_TRUE(IsShown());
  EXPECT_EQ(X(), -3);
  EXPECT_EQ(hand->object()->Angle(), 90);
}

TEST_F(TutHandTest, GoesOnToTheNextStepThatIsNotDone) {
  for (float x : {1, 2, 3}) hand->tutSteps.push_back({.Type = TutorialType::Tap, .NodePositions = {{x, 0}}});
  hand->Show(0);
  // Step 1 is done out of turn: the hand stays at step 0, and finishing that skips to step 2 at x
  // = 3.
  hand->FinishTutStep(1);
  EXPECT_EQ(X(), 1);
  hand->FinishTutStep(0);
  EXPECT_EQ(X(), 3);
  hand->FinishTutStep(2);
  // With no step left, Show neither reveals the hand nor turns it to 45.
  hand->Show(45);
  EXPECT_FALSE(IsShown());
  EXPECT_EQ(hand->object()->Angle(), 0);
}

}  // namespace
}  // namespace korva
