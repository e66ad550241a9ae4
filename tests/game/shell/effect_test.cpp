/*
 * Lets small decorative components run for set times and compares what is seen with a sequence
 * known beforehand. Most looks are timed to fall between two changes, so that a frame more or less
 * does not alter the result. Two of the tests also create a component with nothing to work on,
 * which has to get through the frames without failing.
 */
#include "engine/animator/animator.h"
#include "engine/graphics/particle_system.h"
#include "game/shell/change_sprite.h"
#include "game/shell/demo_flying_coins.h"
#include "game/shell/line_renderer_moving_line.h"
#include "game/shell/particle_recycler.h"
#include "game/shell/quick_anim_player.h"
#include "game/shell/random_scale.h"
#include "support/ui_test.h"

namespace korva {
namespace {

using EffectTest = AppTest;

TEST_F(EffectTest, AnEffectIsDestroyedAfterItsOwnOrTheGivenDuration) {
  // A given duration of 0 falls back on the effect's own 1.5 seconds, while 3 overrides it.
  for (const auto& [given, lifetime] : {std::pair{0.f, 1.5f}, {3.f, 3.f}}) {
    const auto recycler = Make<ParticleRecycler>();
    const auto effect = recycler->e = recycler->object()->Add<ParticleSystem>();
    effect->settings.duration = 1.5f;
    recycler->duration = given;
    // The two waits bracket the end, 0.05 before it and 0.05 after it. The reference turns false
    // once the effect is destroyed.
    Wait(lifetime - 0.05f);
    EXPECT_TRUE(effect);
    Wait(0.1f);
    EXPECT_FALSE(effect);
  }
}

TEST_F(EffectTest, AQuickAnimationTakesItsTriggerAndOutlastsBeingHidden) {
  Make<QuickAnimPlayer>("Without an animator");
  const auto player = Make<QuickAnimPlayer>();
  // Glow can be reached only from Open and through Go, so arriving there proves that the animation
  // was started first and the trigger set after it.
  const auto animator = player->object()->Add<Animator>(
      MakeController({AnimatorState("Idle"), AnimatorState("Open"), AnimatorState("Glow")}, {{"Open", "Glow", "Go"}}));
  player->animName = "Open";
  player->triggerName = "Go";
  Step();
  player->object()->SetActive(false);
  EXPECT_EQ(animator->StateName(), "Glow");
}

TEST_F(EffectTest, ALinesPatternCrawlsEitherWayAndStartsOver) {
  const auto line = Make<LineRendererMovingLine>();
  line->liner = Make<LineRenderer>();
  line->liner->material().textureOffset.y = 0.5f;
  line->dotMoveSpeed = -0.25f;
  line->maxOffsetX = 1;
  Step(3);
  // Three frames of -0.25 make -0.75, and y is untouched so far.
  EXPECT_EQ(line->liner->material().textureOffset, Vec2(-0.75f, 0.5f));
  Step();
  // The fourth frame reaches -1, whose size equals maxOffsetX, and the whole offset is reset, y
  // included.
  EXPECT_EQ(line->liner->material().textureOffset, Vec2(0));
}

TEST_F(EffectTest, SpritesCycleAndBeginAgainWhenEnabled) {
  const auto cycle = Make<ChangeSprite>();
  cycle->avatar = Make<Image>();
  cycle->duration = 0.2f;
  for (const char* name : {"a", "b", "c"}) cycle->sprites.push_back(std::make_shared<Sprite>(Sprite{.name = name}));
  std::string seen;
  // Starts disabled, so that the first enabling is a true beginning. The sequence reads "abcab"
  // while enabled, "bb" while held, then "ab" from the start again.
  for (const auto& [isEnabled, looks] : {std::pair{false, 0}, {true, 5}, {false, 2}, {true, 2}}) {
    cycle->SetEnabled(isEnabled);
    for (int i = 0; i < looks; ++i) {
      // The first look comes after half a period and the rest a full period apart, which keeps
      // them in the middle of a sprite's turn.
      Wait(i == 0 ? 0.1f : 0.2f);
      seen += cycle->avatar->sprite->name;
    }
  }
  EXPECT_EQ(seen, "abcabbbab");
}

TEST_F(EffectTest, OneItemAtATimeIsEnlargedInOrder) {
  Make<RandomScale>("Without items");
  const auto highlight = Make<RandomScale>();
  highlight->items = {Object::Create("0"), Object::Create("1"), Object::Create("2")};
  Wait(0.5f);
  std::string enlarged;
  for (int second = 0; second < 5; ++second) {
    // Two items enlarged at once would put two digits between a pair of bars.
    for (const auto& item : highlight->items) enlarged += item->localScale.x == 1.2f ? item->name : "";
    enlarged += '|';
    Wait(1);
  }
  // Nothing is enlarged during the first second, and after item 2 the turn returns to item 0.
  EXPECT_EQ(enlarged, "|0|1|2|0|");
}

TEST_F(EffectTest, TheCoinDemoFliesExactlyTheCoinsAskedFor) {
  const auto demo = Make<DemoFlyingCoins>();
  const Object& holder = *demo->object();
  demo->coinIconPrefab = [](ObjectRef parent) { return Object::Create("Coin", parent); };
  demo->coinStartIcon = Object::Create("Start");
  demo->coinEndIcon = Object::Create("End");
  demo->coinEndIcon->SetPosition(Vec2(0, 9));
  int calls = 0;
  const Action count{demo, [&] { ++calls; }};

  demo->ShowFlyingCoins(0, count);
  demo->ShowFlyingCoins(4, count);
  // Stops the test here on a wrong count, since the children are fetched by index below.
  ASSERT_EQ(holder.ChildCount(), 4);
  Wait(0.4f);
  const Vec2 ways[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  // The start is at the origin, so a coin's position is also its direction: a quarter turn apart,
  // clockwise from the top.
  for (int i = 0; i < 4; ++i) EXPECT_THAT(glm::normalize(holder.Child(i)->Position()), IsAbout(ways[i].x, ways[i].y));
  Wait(2);
  // One call over both requests, not one per coin.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(holder.ChildCount(), 0);
}

}  // namespace
}  // namespace korva
