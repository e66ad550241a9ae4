/*
 * Checks the mission bubble on Home: which picture it shows, when it comes and stays away, and
 * where a tap on it leads. The tests fill it through ShowTaskDialog or wait for it to come by
 * itself.
 */
#include "engine/ui/image.h"
#include "game/core/task_controller.h"
#include "show.h"

namespace korva {
namespace {

TEST(TaskBubble, AlternatesTheKindWithTheItemAndStartsFromTheKindWhenFilledAgain) {
  Show game({.day = 3});
  TaskController::Instance()->CurrentTasks.at(0) = {.Type = TaskType::FoodShipping, .RequiredFood = 2};
  const auto picture = [&] { return game.Find<Image>("TaskBubble/Face/FoodShipping")->sprite->name; };
  const std::string dish = FoodDataController::Instance()->Foods[2].Avatar->name;
  // The second filling comes while the dish is showing, so it proves that the bubble goes back to
  // the kind first.
  for (int filling = 0; filling < 2; ++filling) {
    Character().ShowTaskDialog(0);
    EXPECT_EQ(picture(), "ui/icon_delivery");
    game.WaitUntil([&] { return picture() == dish; }, 2.1f);
  }
  game.Wait(1.1f);
  EXPECT_EQ(picture(), "ui/icon_delivery");
}

TEST(TaskBubble, LeadsToTheMissionsScreenAndGoes) {
  Show game({});
  EXPECT_FALSE(game.CanTap("TaskBubble"));
  game.WaitFor("TaskBubble", 2);
  game.Tap("TaskBubble");
  game.Wait(1.5f);
  EXPECT_TRUE(game.IsVisible("Home/Stream/Title"));
  EXPECT_FALSE(game.IsVisible("TaskBubble"));
}

TEST(TaskBubble, HiddenBeforeItCameItStaysAway) {
  Show game({.day = 3});
  game.Tap("GoLive");
  // Longer than the 2 s within which the bubble comes in the test before, so a late arrival would
  // be caught.
  game.Wait(3);
  EXPECT_FALSE(game.IsVisible("TaskBubble"));
}

TEST(TaskBubble, TheHandPointsAtTheRewardOfTheFirstMissionUntilItIsTapped) {
  Show game({});
  game.Wait(2);
  TaskController::Instance()->SetTaskDone(0);
  // The bubble is filled again after the mission is marked done, so that it shows the reward.
  Character().ShowTaskDialog(0);
  game.Wait(1);
  EXPECT_TRUE(game.IsVisible("TaskBubble/Face/Reward"));
  // The hand may be off the centre of the reward by less than 10 units of the window.
  EXPECT_LT(glm::distance(game.PlaceOf(game.Find("ScreenHand")), game.CenterOf("TaskBubble/Face/Reward")), 10);
  game.Tap("TaskBubble");
  EXPECT_FALSE(game.IsVisible("ScreenHand/Hand/Finger"));
}

}  // namespace
}  // namespace korva
