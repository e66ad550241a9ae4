/*
 * Drives the missions popup through skips, closing, midnight and a pause. A save fixes the four
 * missions and which are done; the tests then act on the rows, or on the task list directly, and
 * check the chest, the coins and the deal. Missions count from one in the row paths and from zero
 * in the task list.
 */
#include "daily_game.h"
#include "game/core/global_controller.h"
#include "game/rewards/ui_daily_mission.h"
#include "game/shell/game_ui_controller.h"
#include "support/services.h"

namespace korva {
namespace {

constexpr char kOpen[] = "Menu/Missions", kClose[] = "MissionsPopup/Card/Close";

// Sushi with avocado, a mart food, the order game and a new outfit: 900 coins in all.
Save WithMissions(std::vector<bool> done, bool forTesting = true) {
  // A shorter list leaves the remaining missions open: {true, true} shows as 2 / 4.
  return {.day = 3, .missions = {1, 5, 10, 12}, .missionsDone = std::move(done), .forTesting = forTesting};
}

TEST(MissionsPopup, SkippingTheLastMissionsPaysTheListOnce) {
  // Without forTesting the videos really play, so one can be broken off: the first skip below
  // counts for nothing.
  DailyGame game(WithMissions({true, true}, false));
  game.Press(kOpen);
  EXPECT_FALSE(game.CanTap("Mission1/Go") || game.CanTap("Mission1/ToDo/Skip"));
  game.Tap("Mission3/ToDo/Skip");
  SkipAd(game);
  EXPECT_EQ(game.TextOf("Goal/Progress"), "2 / 4");

  for (const char* skip : {"Mission3/ToDo/Skip", "Mission4/ToDo/Skip"}) {
    // Runs before each skip, so it also proves that three missions out of four pay nothing.
    EXPECT_EQ(SavedGame().Coin, 0);
    game.Tap(skip);
    WatchVideo(game);
    game.Wait(0.5f);
  }
  EXPECT_EQ(SavedGame().Coin, 900);
  EXPECT_THAT(NamesOf(AnalyticsEvents("ads_skip")),
              testing::ElementsAre("ads_skip_mission_MiniGame", "ads_skip_mission_DecorSkin"));

  // Neither opening the popup again nor a relaunch may pay the list a second time.
  game.Press(kClose);
  game.Press(kOpen);
  game.Restart();
  game.Press(kOpen);
  EXPECT_TRUE(game.IsVisible("Chest/Open"));
  EXPECT_EQ(SavedGame().Coin, 900);
}

TEST(MissionsPopup, HoldsStillWhileTheBarCatchesUpAndThenARowLeadsToItsScreen) {
  DailyGame game(WithMissions({}));
  game.Tasks().SetTaskDone(1);
  game.Tasks().SetTaskDone(2);
  game.Tap(kOpen);
  // Called directly, past the buttons, while the bar is still moving. The popup has to refuse both
  // calls itself, or the rows checked below would be gone.
  Hub().dailyMission->Hide();
  Hub().dailyMission->OnMissionSelect(game.Tasks().CurrentTasks[0]);
  game.Wait(0.5f);
  EXPECT_TRUE(game.IsVisible("Mission2/Go/Face/Checked") && game.IsVisible("Mission3/Go/Face/Checked") &&
              !game.IsVisible("Mission1/Go/Face/Checked"));
  EXPECT_EQ(game.TextOf("Mission2/Go/Face/Title"), "Eat Mart Foods");

  game.Press("Mission1/Go");
  EXPECT_FALSE(game.IsVisible(kClose));
  EXPECT_EQ(*GlobalController::CurrentStage, StageScreen::SushiRollGame);
}

TEST(MissionsPopup, CannotBeClosedBetweenTheLastSkipAndItsReward) {
  DailyGame game(WithMissions({true, true, true}));
  game.Press(kOpen);
  game.Tap("Mission4/ToDo/Skip");
  // No wait after the skip: this tap falls in the gap before the chest opens.
  game.Tap(kClose);
  game.Wait(0.5f);
  EXPECT_TRUE(game.IsVisible("Chest/Open"));
}

TEST(MissionsPopup, MidnightDealsOnceAndOnlyWhileItIsOpen) {
  DailyGame game(WithMissions({true}));
  // The first mission starts out done, so finding it open means a new list. Each later stage skips
  // it again to set the mark anew.
  const auto isDealtAnew = [&] { return !game.Tasks().CurrentTasks[0].IsDone; };
  game.SetDate("2026-01-05T23:59:57");
  game.Press(kOpen);
  game.Press(kClose);
  game.Wait(4);
  EXPECT_FALSE(isDealtAnew());

  game.SetDate("2026-01-06T23:59:57");
  game.Press(kOpen);
  // Drops the events of the opening, so that the one counted below belongs to the deal at
  // midnight.
  ForgetEvents();
  // Midnight is three seconds off: 2.3 seconds stay short of it, and two more pass it.
  game.Wait(2.3f);
  EXPECT_FALSE(isDealtAnew());
  game.Wait(2);
  EXPECT_TRUE(isDealtAnew());
  EXPECT_EQ(AnalyticsEvents("daily_mission_enter").size(), 1u);
  EXPECT_EQ(game.TextOf("MissionsPopup/Card/Clock"), "23h 59m");

  // And when it passes with the game in the background.
  game.Press("Mission1/ToDo/Skip");
  game.Pause();
  game.SetDate("2026-01-08T07:00:00");
  game.Resume();
  game.Wait(0.2f);
  EXPECT_TRUE(isDealtAnew());

  // Coming Home on that day does not deal again.
  game.Press("Mission1/ToDo/Skip");
  game.Press(kClose);
  game.Press("Menu/Decor");
  game.Press("DecorRoom/Close");
  // The login card shows that Home did notice the new day, and still the missions stay.
  EXPECT_TRUE(game.IsVisible("LoginBonus/Card"));
  EXPECT_FALSE(isDealtAnew());
}

}  // namespace
}  // namespace korva
