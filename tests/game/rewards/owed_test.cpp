// What the player paid for or earned survives an end of the app at the worst moment, and is given once.
#include "../shopping/shopper.h"
#include "daily_game.h"
#include "decor_checks.h"
#include "engine/ui/text.h"
#include "game/core/asset_controller.h"
#include "game/rewards/ui_blind_bag.h"
#include "game/rewards/ui_lucky_spin.h"
#include "game/shell/game_ui_controller.h"

namespace korva {
namespace {

std::string January(int day) { return fmt::format("2026-01-{:02}T09:00:00", day); }

// Waits for the bag to grow, if one is opening.
bool IsBagOpen(Playtest& game) {
  game.Wait(1);
  return game.IsVisible("SwipeHint/Hand");
}

// Relaunches, and waits on Home for what is given back to be told.
void Restart(Playtest& game) {
  game.Relaunch();
  ReachHome(game);
  game.Wait(0.2f);
}

void TearAndDismiss(Playtest& game) {
  game.WaitFor("SwipeHint/Hand");
  game.Drag({150, 400}, {390, 400}, 0.1f);
  game.WaitFor("MysteryBag/Shade");
  TapAndSettle(game, "MysteryBag/Shade");
}

// Gives what was owed once: a second start gives nothing more.
void ExpectGivenOnce(Playtest& game, int coins) {
  game.Wait(2.5f);  // The coins land.
  EXPECT_EQ(SavedGame().Coin, coins);
  EXPECT_TRUE(Owed().IsEmpty());
  Restart(game);
  EXPECT_EQ(SavedGame().Coin, coins);
  EXPECT_FALSE(IsBagOpen(game));
}

TEST(Owed, AFinishedListThatWasNeverClaimedPaysWithTheNextDaysDeal) {
  Save save{.day = 3,
            .missions = {1, 5, 10, 11},
            .missionsDone = {true, true, true, false},
            .prefs = {{"LoginDay", 1}, {"RewardDay", 1}},
            .lastLogin = "2026-01-04",
            .forTesting = true};
  DailyGame game(save);
  const int reward = game.Tasks().ListReward(), coins = SavedGame().Coin;
  for (int i = 0; i < 4; ++i) game.Tasks().SetTaskDone(i);  // As skips by video do, away from the popup.
  game.SetDate(January(6));
  Restart(game);
  EXPECT_EQ(SavedGame().Coin, coins + reward);  // With the deal, in its flush.
  EXPECT_EQ(ranges::count(game.Tasks().CurrentTasks, true, &TaskData::IsDone), 0);

  // Told once the login gift, which the new day opens with, has been claimed and closed.
  const std::string notice = fmt::format("Missions reward: +{} Coin", reward);
  game.Wait(1);
  EXPECT_FALSE(game.Shows(notice));
  game.Press("LoginBonus/Card/Claim");
  game.Wait(2);
  EXPECT_FALSE(game.Shows(notice));
  game.Press("LoginBonus/Card/Close");
  EXPECT_TRUE(game.Shows(notice));
  ExpectGivenOnce(game, SavedGame().Coin);
}

TEST(Owed, ALiveEndedOnItsCompletionPanelPaysItsBaseRewardAtTheNextStart) {
  Show game(Save{.day = 3, .coins = 50});
  game.Start(Slices(3), TaskType::LiveSushiMaking);
  for (const auto& food : game.foods) game.EatUp(*food);
  game.WaitFor("Claim");
  const int coins = SavedGame().Coin;  // With the donation, which was saved as it came.
  Restart(game);
  EXPECT_TRUE(game.Shows("Live reward: +200 Coin"));
  EXPECT_EQ(std::pair(SavedGame().DayIndex, SavedGame().LiveTaskIndex), std::pair(3, 1));
  ExpectGivenOnce(game, coins + 200);
}

TEST(Owed, BoughtFoodsThatWereNotEatenAreRefundedWhole) {
  for (const bool isMart : {true, false}) {
    SCOPED_TRACE(isMart ? "mart" : "delivery");
    Shopper game(ShoppingDay(1000));
    int refund = 0;  // Of what was not eaten.
    if (isMart) {
      game.Enter("Mart");
      for (const char* food : {"ChipsCheese", "SodaCola", "SodaCola", "SodaCola"}) game.Pick(food);
      game.GoToDesk();
      game.Scan(4);
      game.TapThrough("PayPanel/Card/Pay");
      game.AwaitShow();
      refund = 1000 - SavedGame().Coin - game.foods.at(1)->Data().Price;
      game.EatUp(*game.foods.at(1));  // Its refund is its own, and it is no longer owed.
    } else {
      game.Enter("Delivery");
      for (const char* add : {"TempuraUdon/Add", "LovelyPizza/Add", "ChocolateMilkshake/Add"}) game.Pick(add);
      game.Tap("Order/End/Pay");
      game.WaitFor("Courier/Scooter", 1);  // On its way.
      refund = 1000 - SavedGame().Coin;
    }
    ASSERT_GT(refund, 0);
    const int coins = SavedGame().Coin;
    Restart(game);
    EXPECT_TRUE(game.Shows(fmt::format("Order refunded: +{} Coin", refund)));
    ExpectGivenOnce(game, coins + refund);
  }
}

TEST(Owed, AMarkOfADayAheadCountsAsNotToday) {
  Save save{.day = 3,
            .missions = {1, 5, 10, 11},
            .prefs = {{"LoginDay", 1}, {"RewardDay", 1}},
            .lastLogin = "2026-01-04",
            .forTesting = true};
  DailyGame game(save);
  for (const char* key : {Constants::Prefs::MissionsDealtOn, Constants::Prefs::LastFreeSpin})
    Prefs::SetString(key, "2026-02-05");  // From a launch with the clock a month ahead.
  DataController::Instance()->IsFreeSpin = false;
  Prefs::SetInt(Constants::Prefs::IsFreeSpin, 0);
  SaveGame();
  game.SetDate(January(6));
  Restart(game);
  EXPECT_NE(DataController::Instance()->TaskSaves.IDs, save.missions);
  EXPECT_TRUE(DataController::Instance()->IsFreeSpin);
  EXPECT_EQ(Prefs::GetString(Constants::Prefs::MissionsDealtOn), "2026-01-06");

  // The same day again deals and gives nothing more.
  const auto dealt = DataController::Instance()->TaskSaves.IDs;
  DataController::Instance()->IsFreeSpin = false;
  Prefs::SetInt(Constants::Prefs::IsFreeSpin, 0);
  SaveGame();
  Restart(game);
  EXPECT_EQ(DataController::Instance()->TaskSaves.IDs, dealt);
  EXPECT_FALSE(DataController::Instance()->IsFreeSpin);
}

TEST(Owed, ASpinCutOffBeforeTheWheelStopsIsPaidAtTheNextStart) {
  struct Case {
    int gift;
    bool isBag;
  };
  for (const Case& each : {Case{1, false}, Case{3, true}}) {
    SCOPED_TRACE(each.gift);
    Playtest game(Saved({.day = 3, .coins = 10, .prefs = {{"IsFreeSpin", 1}}}));
    ReachHome(game);
    TapAndSettle(game, "SpinPlace/Spin");
    for (Gift& gift : Hub().uiLuckySpin->gifts) gift.rate = gift.ID == each.gift ? 100 : 0;
    const int reward = Hub().uiLuckySpin->coinReward_1;
    game.Tap("LuckyWheel/Content/Spin");
    game.Wait(1);
    Restart(game);
    EXPECT_FALSE(DataController::Instance()->IsFreeSpin);  // Spent, and not given again today.
    if (!each.isBag) {
      EXPECT_TRUE(game.Shows(fmt::format("Lucky Spin: +{} Coin", reward)));
      ExpectGivenOnce(game, 10 + reward);
      continue;
    }
    EXPECT_TRUE(IsBagOpen(game));
    TearAndDismiss(game);
    const int coins = SavedGame().Coin;
    ExpectGivenOnce(game, coins);
  }
}

TEST(Owed, ABagEndedBeforeItWasTornOpensAtTheNextStartUntilTorn) {
  for (const bool isLoginGift : {true, false}) {
    SCOPED_TRACE(isLoginGift ? "login gift" : "video");
    Save save{.day = 3, .coins = 10};
    if (isLoginGift) {  // A day after the sixth cell's claim.
      save.prefs = {{"LoginDay", 5}, {"RewardDay", 5}};
      save.lastLogin = "2026-01-04";
      save.forTesting = true;
    }
    DailyGame game(save);
    Hub().uiBlindBag->rewardRates = {1, 0, 0, 0, 0, 0};
    if (isLoginGift) {
      game.Press("LoginBonus/Card/Claim");  // The seventh cell: coins, then a bag.
    } else {
      TapAndSettle(game, "BagPlace/Bag");
      game.Tap("BagPopup/Card/Confirm");
      WatchVideo(game);
    }
    const int coins = SavedGame().Coin;
    if (!isLoginGift) {  // The new day's screen comes first, and the bag waits for it to close.
      Prefs::SetInt(Constants::Prefs::DayUp, 1);
      Prefs::Save();
    }
    game.Relaunch();  // Before the tear.
    ReachHome(game);
    Hub().uiBlindBag->rewardRates = {1, 0, 0, 0, 0, 0};
    EXPECT_EQ(SavedGame().Coin, coins);
    if (!isLoginGift) {
      EXPECT_FALSE(IsBagOpen(game));
      game.Press("NewDay/Done");  // No login gift is due: the bag follows.
    }
    ASSERT_TRUE(IsBagOpen(game));
    game.Relaunch();  // Opened, and still not torn.
    ReachHome(game);
    Hub().uiBlindBag->rewardRates = {1, 0, 0, 0, 0, 0};
    TearAndDismiss(game);
    EXPECT_GE(SavedGame().Coin, coins + 100);
    ExpectGivenOnce(game, SavedGame().Coin);
  }
}

TEST(Owed, ABagAndCoinsOwedTogetherComeOneAfterTheOther) {
  Playtest game(Saved({.day = 3, .coins = 10}));
  ReachHome(game);
  Owed() = {.LiveReward = 200, .Bags = 1};
  SaveGame();
  Restart(game);
  EXPECT_TRUE(IsBagOpen(game));
  EXPECT_FALSE(game.Shows("Live reward: +200 Coin"));
  TearAndDismiss(game);
  game.Wait(0.3f);
  EXPECT_TRUE(game.Shows("Live reward: +200 Coin"));
  EXPECT_GE(SavedGame().Coin, 10 + 200);  // And the bag's prize, whatever it was.
  ExpectGivenOnce(game, SavedGame().Coin);
}

TEST(Owed, TheMartsDialogWaitsForTheSettingsToClose) {
  Playtest game(
      Saved({.day = 1, .missions = {1, 5, 10, 11}, .prefs = {{"FirstMissionComplete", 1}, {"MinimartUnlocked", 0}}}));
  ReachHome(game);
  TapAndSettle(game, "Extras/Settings");
  EXPECT_TRUE(Hub().CheckUnlockedMinimart());
  game.Wait(3);
  EXPECT_FALSE(game.IsVisible("MartUnlockedPopup/Card"));
  TapAndSettle(game, "SettingsPanel/Card/Close");
  game.Wait(1.5f);
  EXPECT_TRUE(game.IsVisible("MartUnlockedPopup/Card"));
}

TEST(Owed, TheCounterCountsFromWhatItShowsToTheTotal) {
  Playtest game(Saved({.day = 3, .coins = 650}));
  ReachHome(game);
  GameUIController& hub = Hub();
  SavedGame().AddCoin(350);  // Coins on their way in, not yet counted.
  SavedGame().AddCoin(-667);
  hub.UpdateCoin({}, -667);
  std::set<std::string> shown;
  for (int frame = 0; frame < 30; ++frame) {
    game.Step();
    shown.insert(hub.txtCoin->PlainText());
  }
  hub.UpdateCoin({}, 350);  // As the coins land.
  for (int frame = 0; frame < 30; ++frame) {
    game.Step();
    shown.insert(hub.txtCoin->PlainText());
  }
  for (const std::string& text : shown) {
    const int value = std::stoi(text);
    EXPECT_TRUE(value >= 333 && value <= 650) << text;
  }
  EXPECT_EQ(hub.txtCoin->PlainText(), "333");
}

}  // namespace
}  // namespace korva
