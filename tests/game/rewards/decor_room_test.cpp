/*
 * Visits the decor room in the real game to try on, buy and use items, and checks what Home, the
 * save and the missions make of it. A test starts from a Save with chosen coins, items or
 * missions, enters with OpenRoom, and presses items by their path. What was only previewed has to
 * vanish when the room closes, while what was bought stays after a relaunch.
 */
#include "decor_checks.h"
#include "engine/ui/image.h"
#include "game/core/task_controller.h"

namespace korva {
namespace {

using testing::ElementsAre;

constexpr int kChangeOutfit = 11, kNewOutfit = 12, kNewPet = 13, kOrderGame = 10;  // In the mission catalogue.

void OpenRoom(Playtest& game) {
  ReachHome(game);
  TapAndSettle(game, "Menu/Decor");
}

void Press(Playtest& game, const std::string& path) {
  game.Tap(path);
  game.Wait(0.2f);
}

// What an item offers below its picture.
std::string RowOf(const Playtest& game, int item) {
  std::string shown;
  for (const auto& child : game.Find("Item" + std::to_string(item) + "/Buttons")->children()) {
    // Joins the names of the active children in their order, so an item with both ways to get it
    // reads "Buy Video".
    if (child->IsActiveSelf()) shown += (shown.empty() ? "" : " ") + child->name;
  }
  return shown;
}

std::string PictureOf(const Playtest& game, std::string_view path) { return game.Find<Image>(path)->sprite->name; }

TEST(DecorRoom, EachItemOffersWhatItsRuleAndTheDayAllow) {
  // The first string lists the outfits owned, 0 and 3; they are the two that offer "InUse" and
  // "Use" below.
  Playtest game(Saved({.day = 3, .owned = {"0,3", "0", "0", "0", "-1"}}));
  OpenRoom(game);
  const std::pair<int, const char*> rows[] = {{0, "InUse"},     {1, "Buy Video"}, {2, "Video"},    {3, "Use"},
                                              {5, "Buy Video"}, {6, "DayLock"},   {9, "LoginMark"}};
  for (const auto& [item, row] : rows) EXPECT_EQ(RowOf(game, item), row) << item;
  EXPECT_EQ(game.TextOf("Item1/Buttons/Buy"), "500");
  EXPECT_EQ(game.TextOf("Item6/Buttons/DayLock"), "Day 5");

  // A drag that begins on a button scrolls, and a new category starts at the top.
  const Vec2 start = game.CenterOf("Item1/Buttons/Video");
  // Dragging up by 500 brings item 9 into view. The drag starts on a video button, and letting go
  // must not open its ad.
  game.Drag(start, start - Vec2(0, 500));
  game.Wait(1);
  EXPECT_TRUE(game.CanTap("Item9"));
  EXPECT_FALSE(IsAdOnScreen(game));
  Press(game, "WallTab");
  // Item 1 is near the top of the list, so it can be tapped only if the new category did not keep
  // the old scroll position.
  EXPECT_TRUE(game.CanTap("Item1/Buttons/Buy"));
}

TEST(DecorRoom, PreviewsEndWithTheVisitAndPurchasesOutlastARestart) {
  // Pays for outfit 1 at 500 and then wall 1 with the remaining 600, which leaves the 0 checked
  // further down.
  Playtest game(Saved({.day = 3, .coins = 1100}));
  OpenRoom(game);
  Press(game, "Item2");
  EXPECT_EQ(SkinOf(game, "Seat/Streamer"), "outfit_2");
  Press(game, "Item1/Buttons/Buy");
  EXPECT_EQ(RowOf(game, 0), "Use") << "the mark leaves the old outfit, though a preview came between";
  EXPECT_EQ(RowOf(game, 1), "InUse");
  // Tries on another outfit after the purchase; Home must still show the bought one.
  Press(game, "Item2");

  Press(game, "WallTab");
  Press(game, "Item1/Buttons/Buy");  // With exactly its price left.
  Press(game, "Item2");
  EXPECT_EQ(PictureOf(game, "Picture/Wall"), "decor/wall_2");
  Press(game, "FoodSlot");
  Press(game, "Item2/Buttons/Video");
  WatchVideo(game);
  Press(game, "PetTab");
  // The pet is only tried on, so it may be seen here but not on Home.
  Press(game, "Item0");
  EXPECT_TRUE(game.IsVisible("Pet/Animal"));
  TapAndSettle(game, "DecorRoom/Close");

  // The first pass looks at Home straight after the visit, the second after a relaunch.
  for (int launch = 0; launch < 2; ++launch) {
    EXPECT_TRUE(game.CanTap("GoLive"));
    EXPECT_EQ(SkinOf(game, "Seat/Streamer"), "outfit_1");
    EXPECT_EQ(PictureOf(game, "Room/Wall"), "decor/wall_1");
    EXPECT_EQ(PictureOf(game, "Home/Ornament"), "decor/food_2");
    EXPECT_FALSE(game.IsVisible("Pet/Animal"));
    EXPECT_EQ(SavedGame().Coin, 0);
    game.Relaunch();
    ReachHome(game);
  }
  // One event for each purchase, with category and item; the previews must leave none.
  EXPECT_THAT(EventNames("coin_decor"), ElementsAre("coin_decor_0_item_1", "coin_decor_1_item_1"));
  EXPECT_THAT(EventNames("ads_decor"), ElementsAre("ads_decor_3_item_2"));
}

TEST(DecorRoom, NothingIsClaimedWithOneCoinTooFewOrHalfAVideo) {
  // One coin less than the 500 that item 1 costs.
  Playtest game(Saved({.day = 3, .coins = 499}));
  OpenRoom(game);
  Press(game, "Item1/Buttons/Video");
  SkipAd(game);
  Press(game, "Item1/Buttons/Buy");
  EXPECT_TRUE(game.Shows("Not enough Coin"));
  EXPECT_EQ(RowOf(game, 1), "Buy Video");
  EXPECT_EQ(SavedGame().Coin, 499);
}

TEST(DecorRoom, NewOutfitsChangesAndNewPetsCountForTheirOwnMissions) {
  // The flags in done() follow the order of this list: change outfit, new outfit, new pet, order
  // game.
  Playtest game(Saved({.day = 3, .coins = 5000, .missions = {kChangeOutfit, kNewOutfit, kNewPet, kOrderGame}}));
  OpenRoom(game);
  const auto done = [] { return DataController::Instance()->TaskSaves.TaskDone; };
  Press(game, "Item0");  // In use already.
  Press(game, "Item2");  // Only tried on.
  EXPECT_THAT(done(), ElementsAre(false, false, false, false));
  Press(game, "Item1/Buttons/Buy");
  // Buying puts the new outfit on at once, yet counts only as a new outfit and not as a change.
  EXPECT_THAT(done(), ElementsAre(false, true, false, false));
  Press(game, "Item0/Buttons/Use");
  // Going back to an owned outfit is what counts as a change.
  EXPECT_THAT(done(), ElementsAre(true, true, false, false));
  Press(game, "PetTab");
  Press(game, "Item0/Buttons/Buy");
  EXPECT_THAT(done(), ElementsAre(true, true, true, false));
  TapAndSettle(game, "DecorRoom/Close");
  EXPECT_TRUE(game.IsVisible("Pet/Animal"));
}

TEST(DecorRoom, ATabsDotLastsUntilItsTabHasBeenSeen) {
  namespace Key = Constants::Prefs;
  Playtest game(Saved({.day = 3, .prefs = {{Key::NoticeDecor, 1}, {Key::DecorTabNotice, kOutfits}}}));
  const auto dots = [&] {
    std::string shown;
    for (const std::string tab : {"Outfit", "Wall", "Table"})
      shown += game.IsVisible(tab + "Tab/Face/Notice") ? tab : "";
    return shown;
  };
  // Leaves the room, optionally stores a notice for another tab while it is closed, and returns
  // the dots seen on coming back.
  const auto visitAgain = [&](std::optional<int> newNotice = {}) {
    TapAndSettle(game, "DecorRoom/Close");
    EXPECT_FALSE(game.IsVisible("Decor/Face/Notice"));
    if (newNotice) Prefs::SetInt(Key::DecorTabNotice, *newNotice);
    TapAndSettle(game, "Menu/Decor");
    return dots();
  };
  OpenRoom(game);
  EXPECT_EQ(dots(), "Outfit");
  // The room opens on the outfits, so the first visit already counted as seeing that tab.
  EXPECT_EQ(visitAgain(), "");
  EXPECT_EQ(visitAgain(kOutfits), "Outfit");
  // The dot for the outfits was showing during the last visit. Clearing it on the way out must
  // spare the notice stored afterwards.
  EXPECT_EQ(visitAgain(kWalls), "Wall") << "the old dot does not take the new notice with it";
  EXPECT_EQ(visitAgain(kTables), "Table");
  // The slot brings up the same items as the tab would, but the dot has to stay until the tab
  // itself is pressed.
  Press(game, "TableSlot");  // Its items, but not its tab.
  EXPECT_EQ(PictureOf(game, "Item0/Face/Window/Picture"), "decor/table_0_thumbnail");
  EXPECT_EQ(visitAgain(), "Table");
  Press(game, "TableTab");
  EXPECT_EQ(visitAgain(), "");
}

}  // namespace
}  // namespace korva
