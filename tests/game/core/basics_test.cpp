/*
 * Covers small shared helpers, singletons and pools on a bare app, without the game's scenes. The
 * helper tests compare results with fixed values, while the others build controllers in the world
 * and look at which objects are left or were spawned. Random draws are repeated until missing an
 * outcome is practically impossible.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/core/dont_destroy_controller.h"
#include "game/core/extensions.h"
#include "game/core/food_identifiers.h"
#include "game/core/localization_controller.h"
#include "game/core/object_pool_manager.h"
#include "game/core/ranged.h"
#include "game/core/utility.h"
#include "support/app_test.h"

namespace korva {
namespace {

using Basics = AppTest;

TEST_F(Basics, CountersAreShortened) {
  // The unit is chosen before rounding to one decimal, so 999,999 gives 1000k rather than 1m.
  // INT_MIN is listed because its positive counterpart does not fit in an int.
  const std::pair<int, const char*> cases[] = {{999, "999"},          {1000, "1k"},      {1250, "1.3k"},
                                               {999'999, "1000k"},    {1'000'000, "1m"}, {-2500, "-2.5k"},
                                               {2'000'000'000, "2b"}, {INT_MIN, "-2.1b"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(Extensions::ToString(number), text);
}

TEST_F(Basics, FoodNamesAreTheirIdentifiersSpaced) {
  const auto names = Make<LocalizationController>();
  EXPECT_EQ(names->GetFoodName(FoodOrigin::Ship, static_cast<int>(ShipFood::MangoStickyRice)), " Mango Sticky Rice");
  EXPECT_EQ(names->GetFoodName(FoodOrigin::LiveSushi, 3), "[Undefined id 3 of LiveSushi]");
  EXPECT_EQ(Extensions::ToFormattedText("Snack42"), " Snack 4 2");
}

TEST_F(Basics, RangesClampAndDrawBothEnds) {
  // Percent is the value over the maximum, so 5 of 10 is 0.5 although the value sits at its
  // minimum.
  const Ranged::rint over(20, 5, 11), under(5, 10);
  EXPECT_TRUE(over.Value() == 11 && over.IsMax() && over.Percent() == 1);
  EXPECT_TRUE(under.Value() == 5 && under.IsMin() && under.Percent() == 0.5f);

  std::set<int> numbers;
  std::set<SushiLayer> layers;
  for (int i = 0; i < 200; ++i) {
    numbers.insert(over.RandomValue());
    // SushiRice is shut out, so exactly Nori, Fillings and Topping may turn up.
    layers.insert(Utility::GetRandomEnum<SushiLayer>(0, -1, {SushiLayer::SushiRice}));
  }
  EXPECT_THAT(numbers, testing::ElementsAre(5, 6, 7, 8, 9, 10, 11));
  EXPECT_THAT(layers, testing::ElementsAre(SushiLayer::Nori, SushiLayer::Fillings, SushiLayer::Topping));
}

TEST_F(Basics, ASecondSingletonGoesAndTheKeepAliveObjectStays) {
  const auto first = Make<LocalizationController>(), second = Make<LocalizationController>();
  const auto keeper = Make<DontDestroyController>(), lateKeeper = Make<DontDestroyController>();
  Step();
  EXPECT_EQ(LocalizationController::Instance(), first);
  // The later of each pair is gone after one step, and its handle then tests false.
  EXPECT_FALSE(second || lateKeeper);

  World::ClearScene();
  EXPECT_FALSE(LocalizationController::Instance());
  EXPECT_TRUE(keeper && DontDestroyController::Instance() == keeper);
}

TEST_F(Basics, PoolsAreSpawnedUnderTheirParents) {
  const ObjectRef parent = Object::Create("Parent");
  World::Build([&] {
    Make<ObjectPoolManager>()->lstPool = {{3, [](ObjectRef at) { return Object::Create("Coin", at); }, parent}};
  });
  // The three coins are there without a frame being stepped.
  ASSERT_EQ(parent->ChildCount(), 3);
  EXPECT_TRUE(parent->Child(2)->IsActiveInHierarchy());
}

}  // namespace
}  // namespace korva
