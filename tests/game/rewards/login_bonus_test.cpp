/*
 * Launches the game on chosen January dates and checks what the login card shows against what is
 * saved. The cells follow the claims and not the calendar: RewardDay holds the last claimed cell
 * counted from zero, while the card's paths count from one. A prepared save fixes the last claim,
 * the launch opens the card if a gift is due, and presses claim or close it. The last test leaves
 * the card aside and feeds bad rows to the table reader.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "daily_game.h"
#include "game/core/asset_controller.h"
#include "game/shell/game_ui_controller.h"
#include "scenes/tables/login_bonus_table.h"

namespace korva {
namespace {

constexpr char kClaim[] = "LoginBonus/Card/Claim", kClose[] = "LoginBonus/Card/Close";

std::string January(int day) { return fmt::format("2026-01-{:02}T09:00:00", day); }

// A player who claimed that cell yesterday.
Save AfterCell(int cell) {
  // AfterCell(1) means that the second cell is taken, so the card opens on Day3; AfterCell(5)
  // leaves the seventh cell to claim.
  return {.day = 3, .prefs = {{"LoginDay", cell}, {"RewardDay", cell}}, .lastLogin = "2026-01-04", .forTesting = true};
}

TEST(LoginBonus, TenDaysGiveOneCellEachThroughASkippedDayAndAClockSetBack) {
  // A category of -1 marks a day of coins, whose item is not looked at. On an item's day coins
  // stay 0, so the same balance check proves that the item came without any.
  struct Day {
    int date, coins, category = -1, item = 0;
  };
  // The second round's wall is owned already, and is simply given again.
  const Day days[] = {{5, 200},      {6, 0, 1, 3}, {9, 400},  {10, 0, 2, 2}, {11, 700},
                      {12, 0, 0, 9}, {13, 1000},   {14, 200}, {15, 0, 1, 3}, {16, 400}};
  // With -1 no cell has been claimed yet, so the first launch offers cell 0.
  DailyGame game(Save{.day = 3, .prefs = {{"RewardDay", -1}}, .lastLogin = "", .forTesting = true});
  int cell = 0;
  for (const Day& day : days) {
    SCOPED_TRACE(day.date);
    game.Restart(January(day.date));
    // The cell moves on by one per entry, whatever the gap between the dates: the 9th comes after
    // the 6th and is still Day3. The eighth entry wraps round, as 7 % 7 + 1 gives Day1.
    const std::string page = fmt::format("LoginBonus/Card/Day{}", cell++ % 7 + 1);
    EXPECT_TRUE(game.IsVisible(page + "/Today") && !game.IsVisible(page + "/Claimed"));
    const int coins = SavedGame().Coin;
    game.Press(kClaim);
    EXPECT_TRUE(game.IsVisible(page + "/Claimed") && !game.CanTap(kClaim));

    game.Restart();  // While the coins fly.
    EXPECT_FALSE(game.IsVisible(kClaim));
    // Checked before the bag of the 13th is torn, because its prize may be coins too.
    EXPECT_EQ(SavedGame().Coin, coins + day.coins);
    if (day.date == 13) {  // The gift's bag was cut off with the coins' flight, and opens until it is torn.
      game.WaitFor("SwipeHint/Hand");
      game.Drag({150, 400}, {390, 400}, 0.1f);
      game.WaitFor("MysteryBag/Shade");
      game.Tap("MysteryBag/Shade");
      game.Wait(0.5f);
    }
    if (day.category >= 0) {
      EXPECT_TRUE(AssetController::Instance()->Owns(day.category, day.item));
      // The gift joins the collection but is not put to use; only the notice points to it.
      EXPECT_NE(SavedGame().DecorItemInUseIDs[day.category], day.item);
      EXPECT_EQ(Prefs::GetInt("DecorTabNotice", -1), day.category);
      EXPECT_TRUE(game.IsVisible("Decor/Face/Notice"));
    }
    if (day.date != 10) continue;
    // The 7th lies in the skipped gap and the 10th is the day just claimed. The next pass launches
    // on the 11th and must find Day5, so these two launches may not move the cell.
    for (const int earlier : {7, 10}) {
      game.Restart(January(earlier));
      EXPECT_FALSE(game.IsVisible(kClaim));
    }
  }
}

TEST(LoginBonus, ANewDayDealsMissionsOnceAndAnUnclaimedCellWaits) {
  Save save = AfterCell(1);
  save.missions = {1, 5, 10, 11};
  save.missionsDone = {true, true, true, true};
  DailyGame game(save);
  // Yesterday's four missions were done, so an open one can only come from a new deal.
  EXPECT_NE(game.Tasks().CurrentTask().Type, TaskType::None);
  // Serves as a mark: a second deal would clear it.
  game.Tasks().SetTaskDone(0);
  game.Press(kClose);
  EXPECT_TRUE(game.CanTap("Buttons/GoLive"));

  game.SetDate(January(8));
  Hub().ShowDailyBonus();
  game.Wait(0.3f);
  EXPECT_TRUE(game.IsVisible("Day3/Today") && game.CanTap(kClaim));
  EXPECT_TRUE(game.Tasks().CurrentTasks[0].IsDone);
}

TEST(LoginBonus, ADaysMissionsAreDealtOnceAndKeptWithTheirProgressThroughRelaunches) {
  Save save = AfterCell(1);
  save.missions = {1, 5, 10, 11};
  save.missionsDone = {true, true, true, true};
  DailyGame game(save);
  // The launch above has already dealt, so this reads the new list.
  const std::vector<int> yesterdays = save.missions, todays = DataController::Instance()->TaskSaves.IDs;
  ASSERT_NE(todays, yesterdays);
  game.Press(kClose);
  game.Press("Menu/Missions");
  for (const char* skip : {"Mission1/ToDo/Skip", "Mission3/ToDo/Skip"}) game.Press(skip);
  game.Press("MissionsPopup/Card/Close");

  // The gift still waits on the first relaunch, and is claimed before the second.
  for (const bool isGiftWaiting : {true, false}) {
    game.Restart();
    EXPECT_EQ(DataController::Instance()->TaskSaves.IDs, todays);
    EXPECT_THAT(DataController::Instance()->TaskSaves.TaskDone, testing::ElementsAre(true, false, true, false));
    ASSERT_EQ(game.IsVisible(kClaim), isGiftWaiting);
    if (isGiftWaiting) {
      game.Press(kClaim);
      game.Press(kClose);
    }
    game.Press("Menu/Missions");
    EXPECT_EQ(game.TextOf("Goal/Progress"), "2 / 4");
    game.Press("MissionsPopup/Card/Close");
  }
  EXPECT_EQ(Prefs::GetInt("RewardDay", -1), 2);

  game.Restart(January(6));
  EXPECT_NE(DataController::Instance()->TaskSaves.IDs, todays);
  EXPECT_THAT(DataController::Instance()->TaskSaves.TaskDone, testing::Each(false));
}

TEST(LoginBonus, TheLastCellStaysOpenUntilItsCoinsLandAndThenOpensABag) {
  DailyGame game(AfterCell(5));
  game.Press(kClaim);
  game.Press(kClose);
  // The press on close came while the coins were landing and is refused. The card then goes
  // without a second press, and GoLive stays out of reach behind the bag.
  EXPECT_TRUE(game.IsVisible(kClose));
  game.Wait(2);
  EXPECT_FALSE(game.IsVisible(kClose) || game.CanTap("Buttons/GoLive"));
  EXPECT_EQ(game.TextOf("Coins/Face/Count"), "1k");
}

TEST(LoginBonus, AnUnreadableDateCountsAsNone) {
  Save save = AfterCell(1);
  save.lastLogin = "05/01/2026 00:00";
  DailyGame game(save);
  game.Press(kClaim);
  // 400 is the third cell's gift. Had the bad date sent the player back to the first cell, it
  // would be 200.
  EXPECT_EQ(SavedGame().Coin, 400);
  game.Restart();
  EXPECT_FALSE(game.IsVisible(kClaim));
}

TEST(LoginBonus, TheTableRefusesWhatCannotBeGiven) {
  Playtest game;
  for (const char* reward : {R"({"Type": "Skin", "Value": 99})", R"({"Type": "Pet"})", R"({"Value": 100})"}) {
    Json table = Assets::Table("login_bonus");
    // Only the third row of a fresh copy is replaced, so the refusal comes from that row: a skin
    // numbered 99, a pet without a value, or a value without a type.
    table[2] = Json::parse(reward);
    EXPECT_ANY_THROW(ReadLoginBonus(TableEntry(table, "test: "))) << reward;
  }
}

}  // namespace
}  // namespace korva
