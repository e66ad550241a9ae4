// The list of ingredients: its order, what its rows show, and buying.
#include "game/cooking/kitchen.h"
#include "game/cooking/ui_ingredient_item.h"
#include "support/ads.h"
#include "support/services.h"

namespace korva {
namespace {

using testing::ElementsAre;

// Waits a second so that the list has settled, then gives the IDs of the active rows in hierarchy
// order. Rows that exist but are hidden are left out.
std::vector<int> ShownIDs(Kitchen& kitchen) {
  kitchen.Wait(1);
  std::vector<int> ids;
  for (const auto& row : kitchen.Find("Ingredients")->FindAllInChildren<UIIngredientItem>()) {
    if (row->object()->IsActiveSelf()) ids.push_back(row->Data.ID);
  }
  return ids;
}

// Joins the names of the active parts, each followed by a space, in the fixed order of the list
// below. Only the last part of a path is its name, so Face/Highlight gives "Highlight ". A child
// of an inactive Lock does not count, because the whole hierarchy must be active.
std::string StateOf(const Kitchen& kitchen, int ingredient) {
  std::string state;
  for (const char* part : {"Face/Highlight", "Lock", "Lock/Day", "Lock/Buy", "Lock/Watch"}) {
    const ObjectRef object = kitchen.Find(Kitchen::Row(ingredient) + "/" + part);
    if (object->IsActiveInHierarchy()) state += object->name + " ";
  }
  return state;
}

bool IsLaid(const Kitchen& kitchen) { return kitchen.game->ingredientFields[0]->Child(0)->IsActiveSelf(); }

TEST(IngredientList, PutsTheRequestFirstThenWhatIsOwnedThenTheRestByDayAndPrice) {
  Kitchen kitchen({.day = 2, .live = 1});
  EXPECT_THAT(ShownIDs(kitchen), ElementsAre(0, 1, 5, 2, 6, 3, 4, 7));
  kitchen.Lay({id::kSeaweed});
  // Laying the wrap moves the list on to the rice step. ID 11, kSeaweedRice, is absent from the
  // row.
  EXPECT_THAT(ShownIDs(kitchen), ElementsAre(8, 9, 10, 12)) << "seaweed is no rice";
  kitchen.Lay({id::kWhiteRice});
  const auto fillings = ShownIDs(kitchen);
  // The span does not own its elements, so the list needs a name that outlives it.
  EXPECT_THAT(std::span(fillings).first(3), ElementsAre(id::kPopcorn, id::kTuna, id::kCucumber));
  EXPECT_EQ(fillings.size(), 24u) << "another day's request is hidden";
  EXPECT_FALSE(kitchen.IsVisible("ScreenHand/Hand/Finger")) << "the hints are over";
}

TEST(IngredientList, RowsShowWhatTheyCostAndWhatTheMissionAsksFor) {
  // Both are asked for, yet the seaweed is expected to show neither a highlight nor a lock.
  Kitchen kitchen({.day = 1}, {id::kSalmonWrap, id::kSeaweed});
  EXPECT_EQ(StateOf(kitchen, id::kSeaweed), "");
  EXPECT_EQ(StateOf(kitchen, id::kSalmonWrap), "Highlight Lock Buy ");
  EXPECT_EQ(StateOf(kitchen, id::kButter), "Lock Day ");
  EXPECT_EQ(StateOf(kitchen, id::kGoldenWrap), "Lock Watch ");

  // On the second day the hand still shows the row, but no longer Done.
  kitchen.WaitFor("ScreenHand/Hand/Finger", 1);
  kitchen.Choose(id::kSeaweed);
  // That something stays away can only be checked after giving it time to come.
  kitchen.Wait(4);
  EXPECT_FALSE(kitchen.IsVisible("ScreenHand/Hand/Finger"));
}

TEST(IngredientList, ADragOfTheListPutsTheHandAwayButCallsOffNoToppingsHint) {
  constexpr char kFinger[] = "ScreenHand/Hand/Finger";
  Kitchen kitchen({.day = 1});
  const auto dragList = [&] {  // Back against its start, so that the first row stays in sight.
    const Vec2 grip = kitchen.CenterOf("Ingredients/List");
    kitchen.Drag(grip, grip + Vec2(200, 0));
  };
  dragList();
  kitchen.Wait(2);
  EXPECT_FALSE(kitchen.IsVisible(kFinger)) << "the wrap's hint is called off";

  kitchen.Roll();
  for (int i = 0; i < 5; ++i) kitchen.Cut();
  kitchen.WaitFor(Kitchen::Row(id::kSesame));
  // This drag comes before the toppings hint shows, and the finger must still appear afterwards.
  // The next drag comes while it shows, and puts it away.
  dragList();
  kitchen.WaitFor(kFinger, 1);
  dragList();
  EXPECT_FALSE(kitchen.IsVisible(kFinger));
}

TEST(IngredientList, BuysWithTheLastCoinAndLaysAtOnce) {
  // Exactly the price: 200 leaves 0 coins, while 199 is refused in the next test.
  Kitchen kitchen({.day = 1, .coins = 200});
  kitchen.Choose(id::kSalmonWrap);
  kitchen.WaitFor("ConfirmPopup/Card/Confirm");
  EXPECT_TRUE(kitchen.Shows("Do you want to purchase Salmon?"));
  kitchen.Tap("ConfirmPopup/Card/Confirm");
  EXPECT_TRUE(IsLaid(kitchen));
  EXPECT_EQ(StateOf(kitchen, id::kSalmonWrap).find("Lock"), std::string::npos);
  EXPECT_THAT(AnalyticsEvents("ads_sushi"), ElementsAre());

  // Reading the save after a relaunch shows that both the payment and the ownership were stored.
  kitchen.Relaunch();
  ReachHome(kitchen);
  EXPECT_EQ(SavedGame().Coin, 0);
  EXPECT_TRUE(SavedGame().OwnsIngredient(id::kSalmonWrap));
}

TEST(IngredientList, RefusesWhenTooEarlyOrShortOfCoins) {
  Kitchen kitchen({.day = 1, .coins = 199});
  kitchen.Choose(id::kButter);
  kitchen.Wait(0.5f);
  EXPECT_TRUE(kitchen.Shows("Unlock at Day 5"));
  kitchen.Choose(id::kSalmonWrap);
  kitchen.WaitFor("CoinNoticePopup/Card/Confirm");
  EXPECT_FALSE(IsLaid(kitchen));
  EXPECT_EQ(SavedGame().Coin, 199);
  EXPECT_FALSE(SavedGame().OwnsIngredient(id::kSalmonWrap));
}

TEST(IngredientList, UnlocksByAVideoThatIsWatchedToItsEnd) {
  Kitchen kitchen({.day = 2});
  kitchen.Choose(id::kGoldenWrap);
  SkipAd(kitchen);
  EXPECT_FALSE(SavedGame().OwnsIngredient(id::kGoldenWrap));

  kitchen.Choose(id::kGoldenWrap);
  WatchVideo(kitchen);
  EXPECT_TRUE(IsLaid(kitchen));
  // The skipped video has sent no event, since this list covers both attempts.
  EXPECT_THAT(AnalyticsEvents("ads_sushi"), ElementsAre(RecordedEvent{"ads_sushi_ingredient_5", {{"id", "5"}}}));
}

TEST(IngredientList, AVideoOrPurchaseThatOutlastsItsRowStillUnlocks) {
  for (int ingredient : {id::kGoldenWrap, id::kSalmonWrap}) {
    Kitchen kitchen({.day = 2, .coins = 200});
    kitchen.Choose(ingredient);
    // The row goes while the video or the popup is still open, so the unlocking must not depend on
    // it. The wait lets the destruction take effect.
    Destroy(kitchen.Find(Kitchen::Row(ingredient)));
    kitchen.Wait(1);
    ingredient == id::kGoldenWrap ? WatchVideo(kitchen) : kitchen.Tap("ConfirmPopup/Card/Confirm");
    EXPECT_TRUE(SavedGame().OwnsIngredient(ingredient));
    // With its row gone the ingredient is owned, but not laid on the mat.
    EXPECT_FALSE(IsLaid(kitchen));
  }
}

}  // namespace
}  // namespace korva
