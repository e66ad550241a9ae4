/*
 * Opens mystery bags and checks that each pays once, saves its prize before the reveal and never
 * gives an item kept for the login bonus. The helpers follow the order of play: get a bag, tear
 * it, then continue or dismiss. Tests set the reward rates on the live bag after reaching Home to
 * choose the kind. A kind with nothing left to give passes the draw on to the next one, and coins
 * come last. The final test covers the item reveal alone.
 */
#include "decor_checks.h"
#include "game/rewards/ui_blind_bag.h"
#include "game/shell/game_ui_controller.h"

namespace korva {
namespace {

using testing::ElementsAre;

constexpr char kDismiss[] = "MysteryBag/Shade";
// By category: what only the login bonus gives. The wall is owned in the collection below.
const std::vector<int> kLoginOnly[] = {{9}, {}, {2}, {}, {}};

void GetFirstBag(Playtest& game) {
  TapAndSettle(game, "BagPlace/Bag");
  game.Tap("BagPopup/Card/Confirm");
  WatchVideo(game);
}

void Swipe(Playtest& game) { game.Drag({150, 400}, {390, 400}, 0.1f); }

// Waits for the hint first, as a swipe while the bag is still growing does nothing.
void Tear(Playtest& game) {
  game.WaitFor("SwipeHint/Hand");
  Swipe(game);
}

// Asks for another bag from the card that follows a prize, which costs a video again. It ends with
// the new bag open and not yet torn.
void GetNextBag(Playtest& game) {
  game.WaitFor("Card/Continue");
  game.Tap("Card/Continue");
  WatchVideo(game);
}

void Dismiss(Playtest& game) {
  game.WaitFor(kDismiss);
  TapAndSettle(game, kDismiss);
}

TEST(MysteryBag, ADrawOnTheEdgeOfAKindBelongsToIt) {
  UIBlindBag bag;
  // The rates are shares of 1000 draws, and the upper edge belongs to the lower kind: coins take 0
  // to 500 and skins 501 to 600. They add up to 0.95, so 951 is no kind at all.
  bag.rewardRates = {0.5f, 0.1f, 0.1f, 0.1f, 0.1f, 0.05f};
  using enum RewardType;
  for (const auto& [draw, kind] :
       {std::pair{0, Coin}, {500, Coin}, {501, Skin}, {700, DecorWall}, {900, DecorFood}, {950, Pet}}) {
    EXPECT_EQ(bag.KindOf(draw), kind) << draw;
  }
  EXPECT_EQ(bag.KindOf(951), std::nullopt);
}

TEST(MysteryBag, BagAfterBagCompletesTheCollectionAndThenPaysCoins) {
  // An item that is owned twice must not hide one that is missing.
  Playtest game(Saved({.day = 3, .owned = {"0,1,1", "0,3,3", "0", "0", "-1"}}));
  ReachHome(game);
  // Only skins are ever drawn. The later categories are reached because the ones before them are
  // complete.
  Hub().uiBlindBag->rewardRates = {0, 1, 0, 0, 0, 0};
  GetFirstBag(game);
  for (int category = kOutfits; category <= kPets; ++category) {
    // A bag is already open when each pass begins, and the pass ends by getting the next one.
    // After the last pet, one bag is therefore left for the coins.
    for (auto left = Unowned(category).size(); left > kLoginOnly[category].size(); --left) {
      Tear(game);
      game.WaitFor(category == kOutfits ? "Item/Outfit" : category == kPets ? "Item/Pet" : "Item/Picture");
      ASSERT_EQ(Unowned(category).size(), left - 1);
      ASSERT_EQ(Stored().DecorItemIDs, SavedGame().DecorItemIDs);
      EXPECT_FALSE(game.IsVisible("NewItem/Content/Hint"));
      GetNextBag(game);  // The reveal closes by itself.
    }
  }
  // From here a single bag is torn, and it alone reports the six kinds below: five complete ones
  // that it passed through, then the coins.
  ForgetEvents();
  Tear(game);
  Dismiss(game);
  EXPECT_THAT(EventNames("blind_bag_get"),
              ElementsAre("blind_bag_get_item_Skin", "blind_bag_get_item_DecorWall", "blind_bag_get_item_DecorTable",
                          "blind_bag_get_item_DecorFood", "blind_bag_get_item_Pet", "blind_bag_get_item_Coin"));
  EXPECT_GE(Stored().Coin, 100);
  for (int category = kOutfits; category <= kPets; ++category) EXPECT_EQ(Unowned(category), kLoginOnly[category]);
  EXPECT_TRUE(game.CanTap("GoLive"));
  EXPECT_TRUE(game.IsVisible("Decor/Face/Notice"));
}

TEST(MysteryBag, LeavesTheLoginBonusItsOwnItems) {
  struct Case {
    int category, item;
    RewardType kind;
    std::string allOthers;
  };
  using enum RewardType;
  // In each case the login bonus's item is the only one missing from its category. The bag must
  // treat that category as complete and move on: the first case draws a skin and ends with a wall.
  const Case cases[] = {{kOutfits, 9, Skin, "0,1,2,3,4,5,6,7,8,10,11"},
                        {kWalls, 3, DecorWall, "0,1,2,4,5,6,7"},
                        {kTables, 2, DecorTable, "0,1,3,4,5,6,7"}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.allOthers);
    std::vector<std::string> owned = {"0", "0", "0", "0", "-1"};
    owned[each.category] = each.allOthers;
    Playtest game(Saved({.day = 3, .owned = owned}));
    ReachHome(game);
    std::vector<float>& rates = Hub().uiBlindBag->rewardRates;
    ranges::fill(rates, 0);
    rates[static_cast<int>(each.kind)] = 1;
    GetFirstBag(game);
    Tear(game);
    // Waits for either reveal, so that a wrongly given outfit fails the next check at once and
    // does not run into a timeout.
    game.WaitUntil([&] { return game.IsVisible("Item/Outfit") || game.IsVisible("Item/Picture"); });
    EXPECT_TRUE(game.IsVisible("Item/Picture"));
    const std::string kind(EnumName(each.kind)),
        next(EnumName(static_cast<RewardType>(static_cast<int>(each.kind) + 1)));
    EXPECT_THAT(EventNames("blind_bag_get"), ElementsAre("blind_bag_get_item_" + kind, "blind_bag_get_item_" + next));
    EXPECT_FALSE(AssetController::Instance()->Owns(each.category, each.item));
    EXPECT_EQ(Stored().DecorItemIDs, SavedGame().DecorItemIDs);
  }
}

TEST(MysteryBag, APrizeLightsTheDecorTabOfItsCategory) {
  using enum RewardType;
  for (const auto& [kind, tab] :
       {std::pair{Skin, "Outfit"}, {DecorWall, "Wall"}, {DecorTable, "Table"}, {DecorFood, "Food"}, {Pet, "Pet"}}) {
    Playtest game(Saved({.day = 3, .owned = {"0", "0", "0", "0", "-1"}}));
    ReachHome(game);
    std::vector<float>& rates = Hub().uiBlindBag->rewardRates;
    ranges::fill(rates, 0);
    rates[static_cast<int>(kind)] = 1;
    GetFirstBag(game);
    Tear(game);
    Dismiss(game);
    TapAndSettle(game, "Menu/Decor");
    // Joins the names of the lit tabs, so a second one would show up as well: "OutfitWall" is not
    // "Outfit".
    std::string lit;
    for (const std::string each : {"Outfit", "Wall", "Table", "Food", "Pet"})
      lit += game.IsVisible(each + "Tab/Face/Notice") ? each : "";
    EXPECT_EQ(lit, tab);
  }
}

TEST(MysteryBag, OneBagPaysOnceAndCannotBeDismissedUnopened) {
  Playtest game(Saved({.day = 3, .forTesting = true}));  // Its videos take no time.
  ReachHome(game);
  Hub().uiBlindBag->rewardRates = {1};
  // Equal ends fix the prize at 300, so a second payment would read 600.
  Hub().uiBlindBag->coinRewardRange = {300, 300};
  Hub().ShowBlindBagUnlock();
  game.Wait(0.25f);
  Swipe(game);  // It is still growing.
  Tear(game);
  // The bag is torn already, and this second swipe must not pay again.
  Swipe(game);
  game.WaitFor("Tearing/Coins");
  EXPECT_EQ(Stored().Coin, 300) << "saved before it is shown";

  game.WaitFor("Card/Continue");
  game.TapAt({20, 700});
  // No wait after the tap: the counter must show the full sum at once.
  EXPECT_EQ(game.TextOf("Coins/Face/Count"), "300");
  game.Tap("Card/Continue");  // Before the hint has come.
  game.Wait(4);
  // Beside the new bag, which is not torn yet. A bag dismissed here would be lost, so it has to
  // stay and still take the tear.
  game.TapAt({10, 800});
  game.Wait(1);
  EXPECT_TRUE(game.CanTap("TearArea"));
  EXPECT_EQ(SavedGame().Coin, 300);
}

TEST(NewItem, ASecondItemGetsAWholeRevealOfItsOwn) {
  Playtest game(Saved({.day = 3}));
  ReachHome(game);
  // This reveal closes by itself. The second one passes false in the same place, and waits for a
  // tap.
  Hub().ShowNewItem(Assets::Sprite("decor/food_1"), "", nullptr, true, static_cast<int>(ItemType::DecorFood));
  game.Wait(2.5f);  // It is about to close by itself.
  Hub().ShowNewItem(nullptr, "outfit_4", nullptr, false, kOutfits);
  game.Wait(0.4f);
  game.Tap("NewItem/Shade");  // Too early.
  // Long enough for the first reveal's own closing to have come due, which must not take the
  // second one with it.
  game.Wait(4);
  EXPECT_TRUE(game.IsVisible("NewItem/Content/Hint"));
  EXPECT_FALSE(game.IsVisible("Item/Picture"));
  EXPECT_EQ(SkinOf(game, "Item/Outfit"), "outfit_4");
  TapAndSettle(game, "NewItem/Shade");
  EXPECT_TRUE(game.CanTap("GoLive"));
}

}  // namespace
}  // namespace korva
