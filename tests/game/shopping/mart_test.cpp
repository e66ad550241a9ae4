/*
 * Plays the mart by pointer in a running game: filling the cart, scanning, paying, eating on the
 * show, leaving, and watching videos for food. Tests launch a Shopper on a prepared save, then
 * check the texts and objects on screen, the recorded analytics events and the saved coins. The
 * steps keep the game's own order: picking needs the mart open, scanning needs the cart taken to
 * the desk, and eating needs the foods that AwaitShow gathered.
 */
#include "engine/animator/animator.h"
#include "engine/core/toolchain.h"
#include "engine/graphics/camera.h"
#include "engine/ui/image.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/persistent_scale.h"
#include "game/shopping/ui_mini_mart.h"
#include "game/shopping/ui_mini_mart_item.h"
#include "shopper.h"

namespace korva {
namespace {

using testing::ElementsAre;

std::string CartLine(const Shopper& game) { return game.TextOf("Cart/Front/Count") + " " + game.TextOf("Side/Total"); }

// The scale is compared exactly, so a picture still growing back counts as missing, as a hidden
// one does.
bool IsStocked(const Shopper& game, std::string_view food) {
  const Object& picture = *game.Find<UIMiniMartItem>(food)->itemAvatar->object();
  return picture.IsActiveSelf() && picture.localScale == Vec3(1);
}

// Follows the coins through a whole day: 1000 less 205 leaves 795, the eaten foods bring 246,
// which is 1.2 times what was paid, and the claim adds 300, ending at 1341.
TEST(MiniMart, ACartIsPickedScannedPaidAndEaten) {
  Shopper game(WithPet(ShoppingDay(1000)));
  game.SetMission(0, MiniMartFood::SodaCola);
  game.SetMission(1, PetFood::PawCookie);
  game.Enter("Mart");
  for (const char* food : {"ChipsCheese", "SodaCola", "PawCookie", "SodaCola"}) game.Pick(food);
  EXPECT_EQ(CartLine(game), "4/4 205");
  game.GoToDesk();
  game.Scan(4);
  game.TapThrough("PayPanel/Card/Pay");
  // Read from the stored record, so the payment has to be saved already here, before the show.
  EXPECT_EQ(game.CoinsOnDisk(), 795);

  // Paid, it can be neither left nor paid again.
  EXPECT_FALSE(game.CanTap("MiniMart/Exit") || game.CanTap("PayPanel/Card/Pay"));
  // Called directly, past the buttons that no longer take a tap. The event list below, with one
  // mart_complete and no mart_exit, shows that neither call counted.
  Hub().miniMartUI->OnExitTap();
  Hub().miniMartUI->OnPurchaseComplete();
  EXPECT_FALSE(Hub().CurrentPopup);

  EXPECT_THAT(game.AwaitShow(), ElementsAre(" Chips Cheese", " Soda Cola", " Paw Cookie", " Soda Cola"));
  EXPECT_THAT(NamesOf(AnalyticsEvents("mart_")), ElementsAre("mart_enter", "mart_complete"));
  EXPECT_TRUE(StageController::Instance()->cameraGame->IsActiveAndEnabled());
  // Buying the required foods finishes no mission yet; the first two are found done after the show
  // is eaten and claimed.
  EXPECT_THAT(game.MissionsDone(), ElementsAre(false, false, false, false));
  game.EatAll();
  constexpr int kRefunds = 78 + 60 + 48 + 60;
  EXPECT_EQ(SavedGame().Coin, 795 + kRefunds);
  game.ClaimAndGoHome();
  game.Relaunch();
  EXPECT_EQ(SavedGame().Coin, 795 + kRefunds + 300);
  EXPECT_THAT(game.MissionsDone(), ElementsAre(true, true, false, false));
  EXPECT_EQ(std::pair(SavedGame().DayIndex, SavedGame().LiveTaskIndex), std::pair(3, 0));
}

TEST(MiniMart, NoItemOnTheDeskIsBuriedUnderAnother) {
  for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
    Save save = ShoppingDay(1000);
    save.seed = seed;
    Shopper game(save);
    game.Enter("Mart");
    for (int i = 0; i < 4; ++i) game.Pick("ChipsCheese");
    game.GoToDesk();
    std::vector<float> middles;
    for (const auto& item : game.Find("ScanPlace")->children()) middles.push_back(item->WorldRect().Center().x);
    // Stops on any other count, as the loop below indexes four middles.
    ASSERT_EQ(middles.size(), 4u);
    ranges::sort(middles);
    for (int i = 1; i < 4; ++i) EXPECT_GT((middles[i] - middles[i - 1]) * kPixelsPerUnit, 110) << "seed " << seed;
  }
}

TEST(MiniMart, EveryFoodStandsOnAShelfAndDraggingPicksNothing) {
  Shopper game({.day = 3, .coins = 1000, .missions = {1, 2, 3, 4}});  // No food hops for a mission.
  // Enter would wait 1.7 seconds and miss the time before the doors open, so its steps are taken
  // one by one.
  game.Tap("Menu/Mart");
  game.Step(2);
  SkipAdIfAny(game);
  game.Wait(1);
  EXPECT_FALSE(game.CanTap("ChipsShrimp")) << "the doors are not open yet";
  game.WaitFor("ChipsShrimp", 1);

  const auto& items = Hub().miniMartUI->items;
  EXPECT_EQ(items.size(), 126u);
  EXPECT_EQ(FoodDataController::Instance()->ListFoodsInMiniMart.size(), 118u);
  for (const auto& item : items) {
    const Object& picture = *item->itemAvatar->object();
    // The lowest opaque point of the picture, scaled and measured from the shelf. With that point
    // at -50 and a scale of 0.5, the picture must sit at 25 for the foot to come to 0.
    const float foot = picture.LocalPosition().y + item->Food().Avatar->opaque.min.y * item->avatarScale;
    EXPECT_NEAR(foot, 0, 0.01f) << picture.name;
    EXPECT_EQ(item->priceIcon->IsActiveSelf(), !item->Food().IsAds) << picture.name;
  }

  // A short drag and a long one both have to carry the list along, and the empty cart afterwards
  // shows that neither release counted as a tap.
  for (const float distance : {20.f, 250.f}) {
    const Vec2 start = game.CenterOf("CrispsMushroom");
    game.Drag(start, start - Vec2(0, distance));
    EXPECT_LT(game.CenterOf("CrispsMushroom").y, start.y);
  }
  EXPECT_EQ(CartLine(game), "0/4 0");
}

TEST(MiniMart, TheCartAdmitsWhatFitsAndTheCoinsCover) {
  // Exactly enough for four goods at 65, so the fourth takes the last coin.
  Shopper game(ShoppingDay(4 * 65));
  game.Enter("Mart");
  game.Tap("TakeOut");
  for (int i = 0; i < 3; ++i) game.Pick("ChipsCheese");

  // 195 of the 260 coins are spoken for and this food costs more than the 65 left, so it is
  // refused although a place is free.
  game.Pick("ChipsChilli");
  game.WaitFor("Confirm");
  EXPECT_TRUE(game.Shows("Not enough Coin."));
  game.Tap("Card/Close");
  game.Wait(0.3f);
  EXPECT_EQ(CartLine(game), "3/4 195");
  EXPECT_FALSE(game.IsVisible("Next"));

  // A price equal to the coins left is accepted: 195 + 65 = 260.
  game.Pick("ChipsOnion");
  EXPECT_TRUE(game.CanTap("Next"));
  game.Pick("ChipsSeaSalt");
  game.Wait(0.2f);
  EXPECT_TRUE(game.Shows("Your cart is full!"));
  EXPECT_EQ(CartLine(game), "4/4 260");

  game.TapThrough("TakeOut");
  EXPECT_EQ(CartLine(game), "3/4 195");
  EXPECT_FALSE(game.IsVisible("Next"));
  // The count drops at once, but the good itself gets a second to leave the cart before the
  // children are counted.
  game.Wait(1);
  EXPECT_EQ(game.Find("Cart/Goods")->ChildCount(), 3);

  // One place and 65 coins are free again, but this save has no pet, and that is what the refusal
  // names.
  game.Pick("PawCookie");
  game.Wait(0.2f);
  EXPECT_TRUE(game.Shows("This is Pet Food. You need a Pet!"));
  EXPECT_EQ(CartLine(game), "3/4 195");

  // Leaving gives up the cart: no coins were taken, and the next visit starts empty.
  game.LeaveMart();
  EXPECT_THAT(NamesOf(AnalyticsEvents("mart_")), ElementsAre("mart_enter", "mart_exit"));
  EXPECT_TRUE(game.IsVisible("Character/Seat") && game.CanTap("GoLive"));
  game.Enter("Mart");
  EXPECT_EQ(CartLine(game), "0/4 0");
  EXPECT_EQ(SavedGame().Coin, 260);
}

TEST(MiniMart, AVideoFoodTakesAVideoForEachPickAndStillCostsItsPrice) {
  Shopper game(WithPet(ShoppingDay(1000)));
  game.Enter("Mart");
  game.Pick("PimoSnackWasabi");
  WatchVideo(game);
  // This video is skipped, so the second pick adds nothing and one good at 120 remains.
  game.Pick("PimoSnackWasabi");
  SkipAd(game);
  EXPECT_EQ(CartLine(game), "1/4 120");
  game.Pick("PimoUnicorn");
  WatchVideo(game);
  for (int i = 0; i < 2; ++i) game.Pick("PawCookie");

  // A full cart turns the food down before its video, which would be watched for nothing.
  game.Pick("MilkTeaHoney");
  game.Wait(0.2f);
  EXPECT_TRUE(game.Shows("Your cart is full!"));
  game.Wait(2);
  EXPECT_FALSE(IsAdOnScreen(game));
  EXPECT_EQ(CartLine(game), "4/4 330");

  // A skipped video still counts as shown, so three shows stand against two purchases.
  std::vector<std::string> placements;
  for (const auto& shown : AnalyticsEvents("ad_reward_show")) placements.push_back(shown.params.at("placement"));
  EXPECT_THAT(placements, ElementsAre("Get Minimart Food PimoSnackWasabi", "Get Minimart Food PimoSnackWasabi",
                                      "Get Pet Food PimoUnicorn"));
  EXPECT_THAT(AnalyticsEvents("ads_buy"),
              ElementsAre(RecordedEvent{"ads_buy_mart_item_PimoSnackWasabi", {{"item_id", "PimoSnackWasabi"}}},
                          RecordedEvent{"ads_buy_mart_item_PimoUnicorn", {{"item_id", "PimoUnicorn"}}}));
}

TEST(MiniMart, OnlyTheFoodOfAnOpenMartMissionIsPointedOut) {
  Shopper game(ShoppingDay(0));
  const auto hopping = [&] {
    std::vector<std::string> names;
    for (const auto& animator : game.Find("Shelves")->FindAllInChildren<Animator>()) {
      if (animator->IsEnabled()) names.push_back(animator->object()->parent()->name);
    }
    return names;
  };
  game.SetMission(0, MiniMartFood::ChipsCheese);  // The second pet treat has the same number.
  // RequiredFood is a bare number that a mart food and a pet food can share, so the type has to
  // tell which is meant.
  TaskController::Instance()->CurrentTasks.at(3).Type = TaskType::MinimartShopping;
  game.SetMission(3, MiniMartFood::ChipsShrimp);
  const auto enterAfterFinishing = [&](int mission) {
    game.LeaveMart();
    TaskController::Instance()->SetTaskDone(mission);
    game.Enter("Mart");
  };
  game.Enter("Mart");
  // Missions 0 and 3 both ask for a mart food now, yet only the earlier one's food hops.
  EXPECT_THAT(hopping(), ElementsAre("ChipsCheese"));
  EXPECT_EQ(game.Find<Image>("MissionNote/Goal")->sprite->name, "mart_foods/chips_cheese_0");

  enterAfterFinishing(0);
  EXPECT_THAT(hopping(), ElementsAre("ChipsShrimp"));
  EXPECT_EQ(game.Find<Image>("MissionNote/Goal")->sprite->name, "mart_foods/chips_shrimp_0");
  enterAfterFinishing(3);
  EXPECT_THAT(hopping(), ElementsAre());
  EXPECT_FALSE(game.IsVisible("MissionNote"));
}

TEST(MiniMart, AnItemJumpsUndeformedAndItsShelfPictureAlwaysComesBack) {
  Shopper game(ShoppingDay(1000));
  game.Enter("Mart");
  game.Pick("ChipsCheese");
  game.Wait(0.4f);
  game.Pick("ChipsShrimp");
  EXPECT_FALSE(IsStocked(game, "ChipsCheese"));

  // The first lands, and squashes the cart, while the second is in the air.
  const ObjectRef flying = game.Find("Cart/Goods/PickedChipsShrimp"), cart = game.Find("Cart");
  const float shelfY = game.Find("ChipsShrimp")->Position().y;
  game.Wait(0.1f);
  EXPECT_GT(flying->Position().y, shelfY);
  // Waits until the cart is clearly stretched; at its normal scale the next check would prove
  // nothing.
  game.WaitUntil([&] { return cart->localScale.x > 1.15f; }, 1);
  // The item is a child of the cart and takes on its scale, so its own must make up for it. In a
  // cart at 1.2 by 0.8, an item at 1/1.2 by 1/0.8 shows at 1 by 1.
  EXPECT_NEAR(flying->localScale.x * cart->localScale.x, flying->localScale.y * cart->localScale.y, 1e-4f);
  game.Wait(1);
  EXPECT_FALSE(flying->Find<PersistentScale>());
  EXPECT_LT(glm::distance(flying->Position(), game.Find("Cart/Goods")->Position()), 1.5f);
  EXPECT_TRUE(IsStocked(game, "ChipsCheese") && IsStocked(game, "ChipsShrimp"));

  game.Pick("ChipsCheese");
  game.TapThrough("TakeOut");
  game.Wait(0.3f);
  EXPECT_TRUE(IsStocked(game, "ChipsCheese"));

  // Closes the mart right after the pick, while the shelf picture is away; the next visit has to
  // show it whole.
  game.Pick("ChipsCheese");
  Hub().miniMartUI->Hide();
  game.Enter("Mart");
  EXPECT_TRUE(IsStocked(game, "ChipsCheese"));
}

}  // namespace
}  // namespace korva
