/*
 * Checks what the stored records look like, how old, odd or broken ones are read, and how the
 * splash leads into the game. Records are written as raw text before the launch, so parsing and
 * repair happen on the same path as in play. The parsed lists are then read from the controllers,
 * and the text that is kept is read from the record or the preferences. Decor rules and splash
 * timing are tested here as well, the latter by waiting just short of and just past each moment.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas_scaler.h"
#include "game/core/asset_controller.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "support/ads.h"
#include "support/expect_error.h"
#include "support/saved_game.h"

namespace korva {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Spelt out, since the installed games' saves are under these.
const std::string kDataKey = "com.zint.zint.korvanest.gamedata", kStatsKey = "com.zint.zint.korvanest.gamestats",
                  kTasksKey = "com.zint.zint.korvanest.tasks";

// The splash, which has loaded this text as the main record.
PlaytestOptions WithRecord(std::string text) {
  return {.forTesting = true, .prepare = [text] {
            // A fresh install wipes the preferences at launch, which would take the record below
            // with it.
            Prefs::SetInt(Constants::Prefs::WipePending, 0);
            // An odd value on purpose: it shows that only 1 counts as on, and finding it again
            // later shows that nothing was wiped.
            Prefs::SetInt(Constants::Prefs::IsSoundOn, 2);
            Prefs::SetString(kDataKey, text);
          }};
}

constexpr int kMaxInt = std::numeric_limits<int>::max();

// The item numbers parsed from the record's text for one category. The text itself may hold more,
// such as pieces that are no item.
const std::vector<int>& Owned(int category) { return AssetController::Instance()->ListUnlockedDecorItems.at(category); }

TEST(Saves, AFreshInstallIsWipedOnceAndWritesNoRecordBeforeItsFirstSave) {
  Playtest game({.prepare = [] { Prefs::SetInt("Old", 1); }});
  EXPECT_FALSE(Prefs::HasKey("Old") || Prefs::HasKey(kDataKey) || Prefs::HasKey(kStatsKey) || Prefs::HasKey(kTasksKey));
  SaveGame();
  DataController::Instance()->SaveStats();
  DataController::Instance()->SaveTasks();
  EXPECT_EQ(Prefs::GetString(kStatsKey), R"({"GamePlayCount":0,"TotalScore":0})");
  EXPECT_TRUE(Prefs::HasKey(kTasksKey));
  // Compared character by character, so a renamed, moved or added field fails here. The fifth
  // decor category starts with -1 where the others start with item 0.
  EXPECT_EQ(
      Prefs::GetString(kDataKey),
      R"({"PlayerName":"Pimo","ChestKey":0,"Coin":0,"BestScore":0,"LevelCycleCount":0,"DayIndex":0,"LiveTaskIndex":0,)"
      R"("Levels":[1],"DecorItemInUseIDs":[0,0,0,0,-1],"IngredientIDs":[],"DecorItemIDs":["0","0","0","0","-1"]})");

  // Set after the first launch, so it survives only if the second launch does not wipe again.
  Prefs::SetInt("New", 1);
  game.Relaunch();
  EXPECT_TRUE(Prefs::HasKey("New"));
  EXPECT_EQ(Prefs::GetInt(Constants::Prefs::AppOpenCount), 2);
}

TEST(Saves, AnOlderRecordIsFilledIn) {
  // Levels is missing and both decor lists stop at three entries. The lists are filled up to five
  // with the starting values 0 and -1, and the repeated 3 is kept as it is.
  Playtest game(WithRecord(R"({"DayIndex":5,"DecorItemIDs":["0,3,7,3","0","0"],"DecorItemInUseIDs":[3,0,0]})"));
  EXPECT_THAT(SavedGame().Levels, ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(SavedGame().DecorItemIDs, ElementsAre("0,3,7,3", "0", "0", "0", "-1"));
  EXPECT_THAT(SavedGame().DecorItemInUseIDs, ElementsAre(3, 0, 0, 0, -1));
  EXPECT_THAT(Owned(0), ElementsAre(0, 3, 7, 3));
  EXPECT_FALSE(GlobalController::IsSoundOn) << "only 1 is on";
}

TEST(Saves, AWholeNumberIsReadInAnyForm) {
  const struct {
    const char* number;
    int value;
  } cases[]{{"1234.0", 1234}, {"1.234e3", 1234}, {"-0.0", 0}, {"2147483647.0", kMaxInt}, {"-2147483648", -kMaxInt - 1}};
  for (const auto& [number, value] : cases) {
    // Doubled braces are how fmt writes a single one. The coin and day are given as 1234.0 and
    // 2.0, so the labels show that whole numbers with a fraction part are read in plain fields as
    // well as in the list.
    Playtest game(WithRecord(fmt::format(R"({{"Coin":1234.0,"DayIndex":2.0,"Levels":[{}]}})", number)));
    ReachHome(game);
    EXPECT_THAT(SavedGame().Levels, ElementsAre(value)) << number;
    EXPECT_EQ(game.TextOf("Coins/Face/Count"), "1.2k") << number;
    EXPECT_EQ(game.TextOf("Extras/Day"), "Day 3") << number;
  }
}

TEST(Saves, AnUnreadableRecordIsKeptAsideAndReplaced) {
  // Among the texts are the nearest numbers beyond an int on both sides, 2147483648.0 and
  // -2147483649, besides a cut-off object, a wrong outer type, a true fraction and wrong value
  // types.
  for (const char* text :
       {R"({"Coin":5)", "[1]", R"({"Coin":"many"})", R"({"Coin":1.5})", R"({"Coin":99999999999})",
        R"({"Coin":2147483648.0})", R"({"Coin":1e10})", R"({"Coin":-2147483649})", R"({"Levels":[true]})"}) {
    Playtest game(WithRecord(text));
    ExpectError("is damaged");
    ReachHome(game);
    EXPECT_EQ(SavedGame().Coin, 0);
    // The original text is kept unchanged under its own key, while the game goes on with a new
    // record.
    EXPECT_EQ(Prefs::GetString(kDataKey + ".damaged"), text);
    EXPECT_EQ(Prefs::GetInt(Constants::Prefs::IsSoundOn), 2);
  }
}

TEST(Saves, WildValuesAreRepairedAndTheRestIsKept) {
  Playtest game(
      WithRecord(R"({"Coin":700,"DayIndex":2147483647,"LiveTaskIndex":-4,"DecorItemInUseIDs":[2,99,-1,0,7,0],)"
                 R"("DecorItemIDs":["0,x,2,,99","","0,-1","0","-1,1","0"]})"));
  for (const char* fault : {"DayIndex", "LiveTaskIndex", "which is no item", "surplus", "item in use"})
    ExpectError(fault);
  ReachHome(game);
  EXPECT_EQ(SavedGame().Coin, 700);
  EXPECT_EQ(SavedGame().DayIndex, 0);
  // The text of the five categories keeps pieces that are no item, such as x and 99, although the
  // parsed list leaves them out. The empty entry becomes 0 and the sixth is dropped.
  EXPECT_THAT(SavedGame().DecorItemIDs, ElementsAre("0,x,2,,99", "0", "0,-1", "0", "-1,1"));
  // 2 is owned and stays. 99 and -1 fall back to item 0, and 7 falls back to -1 in the last
  // category.
  EXPECT_THAT(SavedGame().DecorItemInUseIDs, ElementsAre(2, 0, 0, 0, -1));
  EXPECT_THAT(Owned(0), ElementsAre(0, 2));
  EXPECT_THAT(Owned(2), ElementsAre(0));
}

TEST(Saves, AnOwnedWallIsReadAsAnIntIsAndNoPieceIsErased) {
  const struct {
    const char* walls;
    std::vector<int> owned;
    const char* kept;  // After a claim of the wall 5 and a save.
    // Blanks and a plus sign before a number are accepted, while 3x, an empty piece and a number
    // too big for an int are not. If no piece is an item, 0 is put in front, so x becomes 0,x.
    bool isDamaged;
  } cases[]{
      {"0, 3", {0, 3}, "0, 3,5", false},
      {" 0 ,\t+3 ", {0, 3}, " 0 ,\t+3 ,5", false},
      {"0,3x,,2147483648,99,-1,3", {0, 3}, "0,3x,,2147483648,99,-1,3,5", true},
      {"", {0}, "0,5", false},
      {"x", {0}, "0,x,5", true},
  };
  // Takes the list by value, so the table's own list stays as it is. The comma operator returns
  // the lengthened copy.
  const auto joined = [](std::vector<int> ids, int id) { return ids.push_back(id), ids; };
  for (const auto& [walls, owned, kept, isDamaged] : cases) {
    // The wall in use is always one of the owned ones, so it adds no error of its own.
    Playtest game(Saved({.owned = {"0", walls, "0", "0", "-1"}, .inUse = {0, owned.back(), 0, 0, -1}}));
    if (isDamaged) ExpectError("which is no item");
    ReachHome(game);
    EXPECT_EQ(Owned(1), owned) << walls;
    AssetController::Instance()->ClaimDecorItemID(1, 5);
    SaveGame();
    game.Relaunch();
    // The bad pieces are still in the saved text, so they are reported at each launch.
    if (isDamaged) ExpectError("which is no item");
    EXPECT_EQ(SavedGame().DecorItemIDs.at(1), kept) << walls;
    EXPECT_THAT(Owned(1), ElementsAreArray(joined(owned, 5))) << walls;
  }
}

TEST(Saves, AClaimedItemIsOwnedAfterARestart) {
  Playtest game;
  // A second claim of the same item is recorded again, and the list of unowned items leaves it out
  // just once.
  for (int i = 0; i < 2; ++i) AssetController::Instance()->ClaimDecorItemID(1, 3);
  SaveGame();
  game.Relaunch();
  EXPECT_THAT(Owned(1), ElementsAre(0, 3, 3));
  EXPECT_THAT(AssetController::Instance()->UnownedItems(1), ElementsAre(1, 2, 4, 5, 6, 7));
}

TEST(Decor, ALevelItemUnlocksOnItsDayAndTheTestSwitchUnlocksEveryItem) {
  Playtest game(Saved({.day = 3}));
  // Both have a count of 3. That is enough for the total of 2 but does not matter to the level
  // item, which compares its total of 4 with the saved day.
  ShopItemData byLevel{.UnlockBy = UnlockConditions::Level, .UCTotal = 4}, byCoin{.UCTotal = 2};
  byCoin.ucCurrent = byLevel.ucCurrent = 3;
  EXPECT_FALSE(byLevel.IsUnlocked());
  SavedGame().DayIndex = 4;
  EXPECT_TRUE(byLevel.IsUnlocked());
  EXPECT_TRUE(byCoin.IsUnlocked());
  EXPECT_FALSE(ShopItemData{.UCTotal = 2}.IsUnlocked());
  // Set last, because from here on even an item with nothing paid counts as unlocked.
  Ads().ForTesting = true;
  EXPECT_TRUE(ShopItemData{.UCTotal = 2}.IsUnlocked());
}

TEST(Decor, TheShopOrderIsTheWrittenOneAndNoStrictOrdering) {
  Playtest game;
  const auto item = [](int levelLimit, int total, bool isOwned = false) {
    ShopItemData data{.LevelLimit = levelLimit, .UCTotal = total};
    data.ucCurrent = isOwned ? total : 0;
    return data;
  };
  // The third and fourth cases are the same pair swapped, and both answer -1; two equal items
  // answer 1, never 0. A sort that needs a strict ordering, such as std::sort, must not be given
  // this comparison.
  const struct {
    ShopItemData x, y;
    int order;
  } cases[]{
      {item(9, 9, true), item(0, 1, true), -1},
      {item(0, 1), item(9, 9, true), 1},
      {item(1, 5), item(2, 1), -1},
      {item(2, 1), item(1, 5), -1},
      {item(1, 1), item(1, 1), 1},
  };
  for (const auto& [x, y, order] : cases) {
    EXPECT_EQ(AssetController::ShopItemComparer(x, y), order) << x.LevelLimit << " " << x.UCTotal;
  }
}

TEST(Splash, FillsItsBarOverSixSecondsWhileTheDotsCycle) {
  Playtest game;
  Ads().ForTesting = true;  // Once the splash has started, this only keeps the app-open ad away.
  game.Wait(2.1f);
  EXPECT_EQ(game.TextOf("Loading"), "Loading...");
  game.Wait(0.5f);
  EXPECT_EQ(game.TextOf("Loading"), "Loading");
  // This makes 5.9 seconds in all, just short of the bar's end, and the next wait reaches 6.1.
  game.Wait(3.3f);
  EXPECT_EQ(Scenes::ActiveName(), "Splash");
  game.Wait(0.2f);
  EXPECT_EQ(Scenes::ActiveName(), "Game");
}

TEST(Splash, AnAppOpenAdHoldsTheGameBackUntilItClosesAndThenLetsItInAtOnce) {
  constexpr float kBarTime = 6;
  Playtest game;
  EXPECT_EQ(Prefs::GetInt(Constants::Prefs::AppOpenCount), 1);
  game.WaitFor("AdClose");  // Even on the first launch.
  // The ad has to be closable well before the bar would fill. Otherwise entering the game at once
  // could not be told from the bar simply running out.
  ASSERT_LT(game.Elapsed(), kBarTime - 1);
  SkipAd(game);
  EXPECT_EQ(Scenes::ActiveName(), "Game");

  game.Relaunch();
  game.WaitFor("AdClose");
  // The bar's whole time passes under the open ad, and the splash must still hold.
  game.Wait(kBarTime);
  EXPECT_EQ(Scenes::ActiveName(), "Splash");
  SkipAd(game);
  EXPECT_EQ(Scenes::ActiveName(), "Game");
}

TEST(Splash, MatchesTheWidthOfANarrowScreenAndTheHeightOfAWideOne) {
  const struct {
    Vec2i size;
    float match;
    Vec2 worldSize;
  } cases[]{{{1080, 2400}, 0, {4.5f, 10}}, {{1080, 1920}, 1, {5.625f, 10}}, {{1536, 2048}, 1, {7.5f, 10}}};
  for (const auto& [size, match, worldSize] : cases) {
    const Playtest game({.size = size});
    EXPECT_EQ(game.Find<CanvasScaler>("Splash")->matchWidthOrHeight, match) << size.x << " x " << size.y;
    EXPECT_EQ(GlobalController::ScreenSize(), worldSize) << size.x << " x " << size.y;
  }
}

TEST(Splash, OpenedAgainItLeavesTheFirstServicesInPlace) {
  Playtest game({.forTesting = true});
  ReachHome(game);
  // The handle would test false if the second splash had replaced the controller.
  const Ref<DataController> first = DataController::Instance();
  Scenes::Load("Splash");
  game.Step(2);
  ReachHome(game);
  EXPECT_TRUE(first && DataController::Instance() == first);
}

TEST(Splash, AGameSceneOpenedWithoutItGoesBackToIt) {
  Playtest game({.forTesting = true});
  // Empties the world and names Game as the start scene, as if the app had been opened there
  // without its services.
  World::Clear();
  GlobalController::StartSceneName = "Game";
  Scenes::Load("Game");
  game.Step(2);
  EXPECT_EQ(Scenes::ActiveName(), "Splash");
  ReachHome(game);
  EXPECT_TRUE(game.CanTap("Home/Controls/Buttons/GoLive"));
}

}  // namespace
}  // namespace korva
