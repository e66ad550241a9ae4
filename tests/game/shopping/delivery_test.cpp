/*
 * Follows a food order from the menu through payment and the ride to the meal and the reward, and
 * checks the limits on what an order may hold. The order's state is read from its three texts, and
 * the ride from a route line that gets shorter as the courier moves. A last test drives the
 * courier alone over a single point, where speed and time can be worked out exactly.
 */
#include "engine/animator/animator.h"
#include "engine/ui/ui_line_renderer.h"
#include "game/shell/game_ui_controller.h"
#include "game/shopping/path_driver.h"
#include "game/shopping/ui_ship_food.h"
#include "game/shopping/ui_ship_food_item.h"
#include "shopper.h"

namespace korva {
namespace {

using testing::ElementsAre;

constexpr char kPay[] = "Order/End/Pay";

std::string OrderLine(const Shopper& game) {
  return fmt::format("{} {} {}", game.TextOf("Order/Count"), game.TextOf("Order/Cost"), game.TextOf("Order/End/Note"));
}

// Adds up the pieces between neighbouring points; a line of one point, or none, has length 0.
float LengthOf(const std::vector<Vec2>& line) {
  float length = 0;
  for (std::size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
  return length;
}

TEST(Delivery, AnOrderIsPaidDrivenToTheDoorAndEaten) {
  Shopper game(ShoppingDay(200 + 220 + 120));
  game.SetMission(2, ShipFood::TempuraUdon);
  game.Enter("Delivery");
  for (const char* add : {"TempuraUdon/Add", "LovelyPizza/Add", "ChocolateMilkshake/Add"}) game.Pick(add);
  game.Tap(kPay);
  // 200 + 220 + 120 coins are spent to the last one, and the payment is already saved.
  EXPECT_EQ(game.CoinsOnDisk(), 0);
  EXPECT_TRUE(game.IsVisible("End/Paid"));
  EXPECT_FALSE(game.CanTap("ChocolateMilkshake/InOrder/Minus"));

  game.WaitFor("Courier/Scooter", 1);
  // Closing the phone during the ride must not stop the courier.
  Hub().shipFoodUI->Close();
  const auto route = game.Find<UILineRenderer>("Route");
  // Kept beforehand, because points disappear from the route as they are passed.
  const Vec2 door = route->points.back();
  for (float left = LengthOf(route->points); left > 0;) {
    game.Wait(0.25f);
    // Stops the test if the courier stands still; otherwise the loop would not end.
    ASSERT_LT(LengthOf(route->points), left);
    // The line begins at the courier, so what is left of it is the way still to go.
    ASSERT_EQ(route->points.front(), Vec2(game.Find("Courier")->LocalPosition()));
    left = LengthOf(route->points);
  }
  EXPECT_EQ(Vec2(game.Find("Courier")->LocalPosition()), door);
  EXPECT_TRUE(game.IsVisible("Courier/Scooter"));

  EXPECT_THAT(game.AwaitShow(), ElementsAre(" Tempura Udon", " Lovely Pizza", " Chocolate Milkshake"));
  EXPECT_FALSE(game.IsVisible("Phone"));
  game.EatAll();
  game.ClaimAndGoHome();
  game.Relaunch();
  // The dishes bring in 1.2 times their prices, 240, 264 and 144, and 300 comes on top.
  EXPECT_EQ(SavedGame().Coin, 240 + 264 + 144 + 300);
  EXPECT_THAT(game.MissionsDone(), ElementsAre(false, false, true, false));
  EXPECT_EQ(std::pair(SavedGame().DayIndex, SavedGame().LiveTaskIndex), std::pair(3, 0));
}

TEST(Delivery, TheOrderHoldsExactlyThreeDishesAndIsForgottenOnClosing) {
  // Two chickens at 260 and a pizza at 220 make 740, one coin more than the player has.
  Shopper game(ShoppingDay(739));
  game.SetMission(2, ShipFood::Burger);
  game.Enter("Delivery");
  const auto dishes = game.Find("Page/Menu")->FindAllInChildren<UIShipFoodItem>();
  ASSERT_EQ(dishes.size(), 27u);
  for (const auto& dish : dishes) EXPECT_EQ(dish->animAvatar->IsEnabled(), dish->object()->name == "Burger");

  game.Tap("RoastedChicken/Add");
  game.Tap("RoastedChicken/InOrder/Plus");
  // Called on a dish that is not in the order, where the amount must stay at 0 and the cost must
  // not fall.
  game.Find<UIShipFoodItem>("LovelyPizza")->ChangeAmount(-1);
  EXPECT_EQ(OrderLine(game), "2/3 520 Add 1 more");
  EXPECT_FALSE(game.IsVisible(kPay));

  game.Tap("LovelyPizza/Add");
  game.Tap("LovelyPizza/InOrder/Plus");
  game.Wait(0.2f);
  EXPECT_TRUE(game.Shows("Your cart is full!"));
  // A fourth dish is refused with a notice, and neither the count nor the cost changes.
  EXPECT_EQ(game.TextOf("LovelyPizza/InOrder/Count"), "1");
  EXPECT_EQ(OrderLine(game), "3/3 740 Add 0 more");

  game.Tap(kPay);
  game.WaitFor("Confirm");
  EXPECT_EQ(SavedGame().Coin, 739);
  game.Tap("Card/Close");
  game.WaitFor("LovelyPizza/InOrder/Minus");
  game.Tap("LovelyPizza/InOrder/Minus");
  // Taking away the last portion brings the Add button back.
  EXPECT_TRUE(game.CanTap("LovelyPizza/Add"));
  EXPECT_EQ(OrderLine(game), "2/3 520 Add 1 more");

  // Leaves the list scrolled down, so that the first dishes being within reach later shows that it
  // opens at the top again.
  game.ScrollTo("Bibimbap/Add");
  game.Tap("Header/Close");
  EXPECT_TRUE(game.IsVisible("Character/Seat") && game.CanTap("GoLive"));
  TaskController::Instance()->SetTaskDone(2);
  game.Enter("Delivery");
  EXPECT_EQ(OrderLine(game), "0/3 0 Add 3 more");
  EXPECT_TRUE(game.CanTap("RoastedChicken/Add"));
  // Opening the menu a second time must not add the dishes to the list again.
  EXPECT_EQ(game.Find("Page/Menu/Content")->ChildCount(), 27);
  // The mission was marked done in between, so its dish is no longer pointed out.
  EXPECT_FALSE(game.Find<UIShipFoodItem>("Burger")->animAvatar->IsEnabled());
}

TEST(PathDriver, ARouteOfOnePointIsDrivenStraightAtItsSpeed) {
  // Declared before the game because the scene function fills it through a reference.
  Ref<PathDriver> driver;
  Playtest game({.scene = [&] {
    driver = Object::Create("Courier")->Add<PathDriver>();
    driver->moveSpeed = 100;
    driver->pathLine = Object::Create("Route")->Add<UILineRenderer>();
    // One point, 200 away from the start at the origin since 120, 160 and 200 form a right
    // triangle; at 100 a second the ride takes 2 seconds.
    driver->pathLine->points = {{120, 160}};
  }});
  int arrivals = 0;
  driver->Move({driver, [&] { ++arrivals; }});
  game.Wait(1.9f);
  EXPECT_EQ(arrivals, 0);
  game.Wait(0.2f);
  EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace korva
