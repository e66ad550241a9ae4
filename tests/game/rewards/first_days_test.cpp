// The new-day screen, and a new player's way from the first mission to the full Home.
#include "daily_game.h"
#include "game/core/stage_controller.h"

namespace korva {
namespace {

constexpr char kDone[] = "NewDay/Done", kCloseMissions[] = "MissionsPopup/Card/Close";
constexpr char kHand[] = "ScreenHand/Hand/Finger", kSpin[] = "SpinPlace/Spin";
constexpr char kMartNews[] = "MartUnlockedPopup/Card/Confirm";

// Reports a sushi and its live as the stages do, and returns in the first frame of the next Home.
void FinishLive(DailyGame& game) {
  // Taken first, because the wait below ends when this reference turns empty.
  const auto stage = StageController::Instance();
  // The mission is reported before the live is completed, and NextLevel comes last, since it
  // starts the way to the next Home.
  game.Tasks().CheckTaskCompletion(TaskType::LiveSushiMaking, 0, 0);
  stage->CompleteLive(true);
  stage->NextLevel();
  // The comma throws away the result of the skip, so only the end of the stage stops the wait.
  game.WaitUntil([&] { return SkipAdIfAny(game), !stage; });
  game.Step();
}

// From a fresh install to the second day's Home, with the first login bonus claimed.
void PlayFirstDay(DailyGame& game) {
  // On a fresh install the login bonus holds back until the first live is done.
  EXPECT_FALSE(game.IsVisible("LoginBonus/Card"));
  FinishLive(game);
  game.Press(kDone);
  game.Press("LoginBonus/Card/Claim");
  game.Press("LoginBonus/Card/Close");
}

float SizeOf(const DailyGame& game, std::string_view path) { return game.Find(path)->localScale.x; }

TEST(NewDay, TurnsTheNumberAndListsWhatTheDayUnlocks) {
  DailyGame game(PlaytestOptions{});
  FinishLive(game);
  EXPECT_EQ(game.TextOf("Sunrise/Day"), "Day 1");
  game.Wait(1.7f);
  // After 1.7 s the number has turned but the list is still to come; half a second later the list
  // is there and the button is not.
  EXPECT_EQ(game.TextOf("Sunrise/Day"), "Day 2");
  EXPECT_FALSE(game.Shows("Avocado"));
  const Vec2 place = game.CenterOf("Sunrise/Day");
  game.Wait(0.5f);
  EXPECT_TRUE(game.Shows("Avocado") && game.Shows("Spicy Pepper") && !game.Shows("Shrimp") && !game.IsVisible(kDone));
  // The list must appear without pushing the day's number from its place.
  EXPECT_EQ(game.CenterOf("Sunrise/Day"), place);

  const auto owned = SavedGame().IngredientIDs;
  game.Press("NewDay/Column/Unlocked/List/Content/Ingredient");
  EXPECT_TRUE(game.CanTap(kDone));
  // Pressing an unlocked ingredient only shows it: the screen stays open and nothing is added to
  // the save.
  EXPECT_EQ(SavedGame().IngredientIDs, owned);
  game.Restart();
  EXPECT_FALSE(game.IsVisible("NewDay/Sky"));
}

TEST(NewDay, WithoutIngredientsTheButtonComesSooner) {
  // The DayUp pref makes Home open with the new-day screen, without a live being played first.
  DailyGame game(Save{.day = 40, .prefs = {{"DayUp", 1}}});
  // With new ingredients the button was still missing after 2.2 s, so 1.1 s tells the two cases
  // apart.
  game.WaitFor(kDone, 1.1f);
  EXPECT_FALSE(game.Shows("New ingredients"));
  game.Press(kDone);
  EXPECT_TRUE(game.CanTap("Buttons/GoLive"));
}

TEST(FirstDays, TheFirstMissionLeadsToTheMenuTheMartAndTheOffers) {
  DailyGame game(PlaytestOptions{});
  PlayFirstDay(game);
  game.WaitFor("TaskBubble", 2);
  EXPECT_TRUE(game.IsVisible(kHand));
  EXPECT_FALSE(game.IsVisible("Buttons/GoLive") || game.IsVisible("Menu/Mart") || game.IsVisible(kSpin));

  const int coins = SavedGame().Coin;
  game.Press("TaskBubble");
  // The first tap on the bubble collects the reward of 200 and opens the missions as well.
  EXPECT_EQ(SavedGame().Coin, coins + 200);
  EXPECT_FALSE(game.IsVisible("Mission2/Go") || game.IsVisible(kHand));
  game.WaitUntil([&] { return game.IsVisible("Mission4/Go"); }, 4);
  // In the frame in which the fourth mission appears, the popup takes no touches yet; the Press
  // below waits until it does.
  EXPECT_FALSE(game.CanTap(kCloseMissions) || game.CanTap("Mission1/Go"));

  game.Press(kCloseMissions);
  EXPECT_TRUE(game.CanTap("Buttons/GoLive") && game.CanTap("Menu/Mart"));
  EXPECT_FALSE(game.IsVisible(kSpin));  // The offers follow the news of the mart.
  game.WaitFor(kMartNews, 2);
  game.Tap(kMartNews);
  // Waits for the first frame with a size above 0, to catch the button before it has grown to 1.
  game.WaitUntil([&] { return SizeOf(game, kSpin) > 0; }, 1);
  EXPECT_LT(SizeOf(game, kSpin), 1) << "they pop in";
  SkipAdIfAny(game);
  EXPECT_FALSE(game.CanTap("Buttons/GoLive"));  // The mart is open.

  game.Restart();
  // At full size right after the restart: the popping in is not repeated.
  EXPECT_EQ(SizeOf(game, kSpin), 1) << "once";
  game.Press("Menu/Missions");
  game.Press(kCloseMissions);
  game.Wait(1.5f);
  EXPECT_TRUE(game.CanTap(kSpin));
  // Opening and closing the missions again must not pay the first reward a second time.
  EXPECT_EQ(SavedGame().Coin, coins + 200);
}

TEST(FirstDays, ClosedWhileTheCoinsFlyThePopupStaysOutOfTheWay) {
  DailyGame game(PlaytestOptions{});
  PlayFirstDay(game);
  game.Press("TaskBubble");
  // Closes the popup while the coins are still flying, before the new missions have been shown.
  game.Press(kCloseMissions);
  const auto dealt = DataController::Instance()->TaskSaves.IDs;
  game.Wait(3);
  EXPECT_TRUE(game.CanTap("Buttons/GoLive") && game.CanTap("TaskBubble"));
  // The new missions are dealt by the time the popup closes, and the end of the flight must not
  // deal them again.
  EXPECT_EQ(DataController::Instance()->TaskSaves.IDs, dealt);

  // The news of the mart waits for the next closing, and the offers for the news.
  game.Press("Menu/Missions");
  game.Press(kCloseMissions);
  EXPECT_FALSE(game.IsVisible(kSpin));
  game.Press("MartUnlockedPopup/Card/Close");
  EXPECT_TRUE(game.CanTap(kSpin));
}

TEST(FirstDays, TheNewsOfTheMartWaitsForThePlayerToComeBackFromAnotherScreen) {
  struct Case {
    const char* next;  // Within the second before the news.
    std::vector<const char*> back;
    bool isNewsDue = true;  // It is none once the mart has been opened.
  };
  const Case cases[] = {{"Mission1/Go", {"MiniMart/Exit", "MartExitPopup/Card/Confirm"}, false},
                        {"Mission2/Go", {"FoodDelivery/Phone/Display/Header/Close"}},
                        {"Mission3/Go", {"MiniGame/Contents/Close"}},
                        {"Mission4/Go", {"DecorRoom/Close"}},
                        {"Menu/Missions", {kCloseMissions}}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.next);
    // Starts with four missions open and both unlock prefs at 0, so the news of the mart is still
    // due.
    DailyGame game(Save{.day = 1,
                        .missions = {5, 9, 10, 12},
                        .prefs = {{"MinimartUnlocked", 0}, {"HomeButtonsUnlocked", 0}},
                        .forTesting = true});
    game.Press("Menu/Missions");
    // The missions button on Home lies behind the popup, so this case closes it first; the others
    // leave through a Go button inside it.
    if (std::string_view(each.next) == "Menu/Missions") game.Press(kCloseMissions);
    game.Press(each.next);
    // Outlasts the second after which the news would come if the player had stayed on Home.
    game.Wait(1.5f);
    EXPECT_FALSE(game.IsVisible("MartUnlockedPopup/Card"));
    // The pref stays 0 while the news is due. Opening the mart sets it to 1 at once, which is why
    // no news follows in that case.
    EXPECT_EQ(Prefs::GetInt("MinimartUnlocked"), !each.isNewsDue);

    // Leads back to Home in this order; leaving the mart takes a second press to confirm.
    for (const char* path : each.back) game.Press(path);
    game.Wait(1);
    EXPECT_EQ(game.IsVisible("MartUnlockedPopup/Card"), each.isNewsDue);
    EXPECT_EQ(Prefs::GetInt("MinimartUnlocked"), 1);
    if (game.IsVisible("MartUnlockedPopup/Card")) game.Press("MartUnlockedPopup/Card/Close");
    EXPECT_EQ(Prefs::GetInt("HomeButtonsUnlocked"), 1) << "they have popped in";
  }
}

TEST(FirstDays, TheOffersComeWithTheNewsOfTheMartWhenMissionsAreReopenedAtOnce) {
  DailyGame game(PlaytestOptions{});
  PlayFirstDay(game);
  game.Press("TaskBubble");
  game.WaitUntil([&] { return game.IsVisible("Mission4/Go"); }, 4);
  game.Press(kCloseMissions);
  // Reopened before the news could come, so the news has to wait for the second closing.
  game.Press("Menu/Missions");
  game.Wait(1);
  game.Press(kCloseMissions);
  // The offers must not come ahead of the news, even though the missions have now been closed
  // twice.
  EXPECT_FALSE(game.IsVisible(kSpin));
  game.WaitFor(kMartNews, 2);
  game.Press("MartUnlockedPopup/Card/Close");
  EXPECT_TRUE(game.CanTap(kSpin));
}

TEST(FirstDays, TheFirstMissionsRewardOutlastsTheNextLoginDay) {
  DailyGame game(PlaytestOptions{});
  PlayFirstDay(game);
  game.Restart("2026-01-06T09:00:00");
  // The bonus of the new day opens by itself and is closed unclaimed, so that its coins do not mix
  // with the reward.
  game.Press("LoginBonus/Card/Close");
  const int coins = SavedGame().Coin;
  game.Press("TaskBubble");
  // The new login day must not replace the finished first mission before its 200 coins are
  // collected.
  EXPECT_EQ(SavedGame().Coin, coins + 200);
}

}  // namespace
}  // namespace korva
