/*
 * Runs one controller of three states through simulated frames and checks the values it leaves on
 * the object and on "Cheek". Curves apply on top of a rest pose, which must come back once a state
 * stops driving a value.
 */
#include "engine/animator/animator.h"

#include "engine/graphics/sprite_renderer.h"
#include "support/app_test.h"

namespace korva {
namespace {

class AnimatorTest : public AppTest {
 protected:
  void SetUp() override {
    x = 100;
    animator->SetController(MakeController(
        {
            AnimatorState("Drift").Loop().X({{0, 0}, {1, 10}}),
            AnimatorState("Pop").Scale({{0, 1}, {1, 3}}).Then("Drift"),
            AnimatorState("Blush").On("Cheek").Alpha({{0, 1}, {1, 0.5f}}).Tint({1, 0, 0}, {{0, 0}, {1, 1}}),
        },
        {{.to = "Pop", .when = "Poke"},
         {.to = "Blush", .when = "IsShy"},
         {.from = "Blush", .to = "Drift", .when = "IsShy", .is = false}}));
  }

  Ref<Animator> animator = Make<Animator>();
  Ref<SpriteRenderer> cheek = Make<SpriteRenderer>("Cheek", animator);
  // References into the animator's own object, so the animator has to be declared, and thus made,
  // before them.
  float& x = animator->object()->anchoredPosition.x;
  float& scale = animator->object()->localScale.y;
};

TEST_F(AnimatorTest, LoopsRelativeToARestPoseThatOthersMayChange) {
  Wait(2.5f);
  // 2.5 s into a one-second loop is half of the third round: 100 + 5.
  EXPECT_NEAR(x, 105, 0.01f);
  x = 200;
  Wait(0.25f);
  EXPECT_NEAR(x, 207.5f, 0.01f);
  animator->SetEnabled(false);
  EXPECT_EQ(x, 200);
}

TEST_F(AnimatorTest, ATriggerIsUsedOnceAndABoolHoldsItsState) {
  Wait(0.5f);
  animator->SetTrigger("Poke");
  Wait(0.5f);
  EXPECT_FALSE(animator->GetBool("Poke"));
  // Pop has no X curve, so the 5 units Drift had added are gone.
  EXPECT_EQ(x, 100);
  EXPECT_NEAR(scale, 2, 0.01f);
  Wait(1);
  EXPECT_EQ(animator->StateName(), "Drift");
  EXPECT_EQ(scale, 1);

  animator->SetBool("IsShy", true);
  Wait(2);
  // Blush lasts one second; its last values hold for as long as the bool does.
  EXPECT_EQ(cheek->color, (Color{1, 0, 0, 0.5f}));
  animator->SetBool("IsShy", false);
  Step();
  EXPECT_EQ(cheek->color, kWhite);
}

TEST_F(AnimatorTest, AFrozenFrameSurvivesDisablingOnlyWhenKept) {
  animator->speed = 0;
  for (const bool isKept : {false, true}) {
    animator->keepStateOnDisable = isKept;
    animator->Play("Pop", 0, 0.5f);
    Wait(1);
    animator->object()->SetActive(false);
    animator->object()->SetActive(true);
    Step();
    // Unless kept, the state is lost and Drift, which leaves the scale alone, starts again.
    EXPECT_FLOAT_EQ(scale, isKept ? 2 : 1);
  }
  animator->SetController(MakeController({AnimatorState("Still")}));
  EXPECT_EQ(scale, 1);
  animator->Play("Pop");
  ExpectError("no state \"Pop\"");
}

TEST_F(AnimatorTest, ACopyMadeInMidMotionHasTheSameRestPose) {
  Wait(0.5f);
  const auto copy = Instantiate(animator, {});
  Wait(0.2f);
  copy->SetEnabled(false);
  // The copy was made at about 105, which must not become its rest position.
  EXPECT_EQ(copy->object()->anchoredPosition.x, 100);
  EXPECT_NEAR(x, 107, 0.01f);
}

}  // namespace
}  // namespace korva
