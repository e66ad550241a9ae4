/*
 * Plays the sushi mini game through its buttons, from the start panel to the reward, and checks
 * score, coins, faces and analytics. The fixture launches a saved game and opens the panel; Begin
 * starts a round, NextOrder reads what the customer wants, and Serve taps the trays. Launch has to
 * come before the other helpers, as it creates the playtest that they share. Several tests close
 * the game midway and reopen it at once, so that leftovers of the old round would show up in the
 * new one.
 */
#include "game/cooking/mini_game.h"
#include "engine/core/toolchain.h"

#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "game/cooking/customer.h"
#include "game/core/data_controller.h"
#include "game/core/task_controller.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_button.h"
#include "support/ads.h"
#include "support/saved_game.h"
#include "support/services.h"

namespace korva {
namespace {

using testing::ElementsAre;

class SushiGo : public testing::Test {
 protected:
  static constexpr int kMiniGameMission = 10;

  // The playtest is created here and not in a constructor, because each test chooses whether ads
  // run. The mini game mission is put first in the save, so that a win can complete it.
  void Launch(bool withAds = false) {
    game.emplace(Saved({.day = 1, .missions = {kMiniGameMission, 1, 5, 9}, .forTesting = !withAds}));
    ReachHome(*game);
    Open();
  }
  void Open() {
    TapWhenReady("Menu/SushiGo");
    game->WaitFor("StartPanel/Card/Start");
  }
  void TapWhenReady(std::string_view path) {
    game->WaitFor(path);
    game->Tap(path);
  }
  void Begin() { game->Tap("StartPanel/Card/Start"); }
  void Close() { game->Tap("MiniGame/Contents/Close"); }

  static MiniGame& Bar() { return *Hub().uiMiniGame; }
  // Waits for the next order, and reads from the bubble which trays it asks for.
  std::vector<std::string> NextOrder() {
    // The old bubble has to go first, or the order just served would be read again.
    game->WaitUntil([&] { return !game->IsVisible("Contents/Order"); });
    game->WaitFor("Contents/Order");
    std::vector<std::string> trays;
    for (const auto& slot : Bar().orderLayers) {
      // The two lists run in parallel: the position of a sprite in listIngredient is that of its
      // button in listIngredientButton.
      const auto index = ranges::find(Bar().listIngredient, slot->sprite) - Bar().listIngredient.begin();
      trays.push_back("Trays/" + Bar().listIngredientButton.at(index)->object()->name);
    }
    return trays;
  }
  void Serve(const std::vector<std::string>& trays) {
    for (const auto& tray : trays) game->Tap(tray);
  }
  void ServeFive() {
    Begin();
    for (int i = 0; i < 5; ++i) Serve(NextOrder());
  }
  void Win() {
    ServeFive();
    game->WaitFor("WinPanel/Card/Claim");
  }

  // The member pointer picks which expression to compare. The customer's look may be any entry of
  // its list, so the test asks whether the shown sprite is that expression of at least one entry.
  // A customer must be present.
  static bool Looks(SpriteRef AvatarCustomer::*face) {
    const auto customer = FindObjectsOfType<Customer>().back();
    return ranges::count(customer->customers, customer->avatar->sprite, face) > 0;
  }
  static bool LooksAngry() { return Looks(&AvatarCustomer::angryExpression); }
  std::string Score() const { return game->TextOf("Score/Count"); }
  static auto Events() { return NamesOf(AnalyticsEvents("mini_game_")); }

  std::optional<Playtest> game;
};

TEST_F(SushiGo, FiveRightOrdersDoTheMissionAndPayOnce) {
  Launch();
  Win();
  EXPECT_EQ(Score(), "5/5");
  EXPECT_EQ(TaskController::Instance()->FirstOpenTask(TaskType::MiniGame).Type, TaskType::None);
  // Winning alone pays nothing; the coins come with the claim.
  EXPECT_EQ(SavedGame().Coin, 0);

  // The point is kept because the second tap must land on the same spot even if the button is
  // already going away. It must not pay again: 800, not 1600.
  const Vec2 claim = game->PressPoint("WinPanel/Card/Claim");
  game->TapAt(claim);
  game->TapAt(claim);
  game->WaitFor("Buttons/GoLive");
  EXPECT_EQ(game->TextOf("Coins/Face/Count"), "800");
  EXPECT_THAT(Events(), ElementsAre("mini_game_enter", "mini_game_start", "mini_game_complete"));

  game->Relaunch();
  ReachHome(*game);
  EXPECT_EQ(SavedGame().Coin, 800);
}

TEST_F(SushiGo, OnlyAWatchedVideoDoublesTheReward) {
  Launch(true);
  Win();
  EXPECT_EQ(game->TextOf("WinPanel/Card/ClaimVideo/Face/Amount"), "1600");
  game->Tap("WinPanel/Card/ClaimVideo");
  SkipAd(*game);
  EXPECT_EQ(SavedGame().Coin, 0);

  // After a skipped video the button must come back for another try.
  TapWhenReady("WinPanel/Card/ClaimVideo");
  WatchVideo(*game);
  game->WaitUntil([&] { return !game->IsVisible("Contents/Close"); });
  EXPECT_EQ(SavedGame().Coin, 1600);
  EXPECT_EQ(AnalyticsEvents("ads_xcoin_mini_game").size(), 1);
}

TEST_F(SushiGo, WrongAndLateOrdersDoNotCountAndTheGameGoesOn) {
  Launch();
  Begin();
  game->Wait(2.5f);  // The first customer is walking in.
  // No order is open yet, so this tap must lay nothing.
  game->Tap("Trays/egg");
  EXPECT_FALSE(game->IsVisible("Dish/Slot1"));

  // The right pieces the wrong way round, judged only once the plate is full.
  auto order = NextOrder();
  // If both ends were equal, the reversed plate could be the right order after all.
  ASSERT_NE(order.front(), order.back());
  Serve({order[2], order[1]});
  EXPECT_FALSE(LooksAngry());
  Serve({order[0]});
  EXPECT_TRUE(LooksAngry());

  order = NextOrder();
  Serve({order[0], order[1]});
  // Two pieces are laid, yet the clock runs on: half the time leaves the bar half full, and the
  // other half brings the anger.
  game->Wait(Bar().time / 2);
  EXPECT_NEAR(Bar().fill->fillAmount, 0.5f, 0.03f);
  game->WaitUntil(LooksAngry, Bar().time / 2);
  Serve({order[2]});
  EXPECT_FALSE(game->IsVisible("Dish/Slot3"));

  order = NextOrder();
  EXPECT_EQ(Score(), "0/5");
  EXPECT_TRUE(Looks(&AvatarCustomer::normalExpression));
  Serve(order);
  EXPECT_TRUE(Looks(&AvatarCustomer::happyExpression));
  Serve({order[0]});  // One too many does no harm.
  // Waiting for the next order gives the score time to change before it is read.
  NextOrder();
  EXPECT_EQ(Score(), "1/5");
}

TEST_F(SushiGo, ClosingAtAnyMomentLeavesNothingRunning) {
  // Each entry names a moment and brings the round there after Begin. All run in one launched
  // game, so leftovers can also disturb the later entries.
  const std::pair<const char*, std::function<void()>> moments[] = {
      {"the start panel fades", [&] { game->Wait(0.1f); }},
      {"the countdown runs", [&] { game->Wait(1); }},
      {"a customer walks in", [&] { game->Wait(2.6f); }},
      {"a plate is half full", [&] { Serve({NextOrder()[0]}); }},
      {"a customer is angry", [&] { NextOrder(), game->WaitUntil(LooksAngry); }},
      {"a plate rises", [&] { Serve(NextOrder()); }},
  };
  Launch();
  for (const auto& [moment, reach] : moments) {
    SCOPED_TRACE(moment);
    // Drops the enter event of the previous Open, so that the enter expected below is that of the
    // reopening.
    ForgetEvents();
    Begin();
    reach();
    Close();
    Open();  // At once, while whatever was left over would still be under way.
    // Longer than the 2.6 seconds after which a customer is walking in, so that a forgotten timer
    // would have fired.
    game->Wait(4);
    EXPECT_TRUE(FindObjectsOfType<Customer>().empty());
    EXPECT_FALSE(game->IsVisible("Contents/Countdown") || game->IsVisible("Contents/Heart") ||
                 game->IsVisible("Dish/Slot1"));
    EXPECT_EQ(Score(), "0/5");
    EXPECT_THAT(Events(), ElementsAre("mini_game_start", "mini_game_quit", "mini_game_enter"));
  }
  // A button handler registered again at every opening would lay several pieces for one tap and
  // spoil the orders.
  Win();  // Each tap still lays one piece.
  EXPECT_EQ(SavedGame().Coin, 0);
}

TEST_F(SushiGo, ClosingAWonGamePaysNothingAndFreesHome) {
  Launch();
  ServeFive();
  game->WaitFor("WinPanel/Card");  // It has begun to fade in.
  Close();
  game->Wait(1);
  EXPECT_TRUE(game->CanTap("Buttons/GoLive") && game->IsVisible("Character/Seat"));
  EXPECT_EQ(SavedGame().Coin, 0);
  EXPECT_EQ(Events().back(), "mini_game_complete");
}

TEST_F(SushiGo, ClosingDuringTheClaimClosesOnce) {
  Launch();
  Win();
  // The completion is reported only once the won game is being left, so it still appears in the
  // list below.
  ForgetEvents();
  game->Tap("WinPanel/Card/Claim");
  Close();
  Open();
  game->Wait(3);
  // A second, late closing by the claim would have shut the reopened panel.
  EXPECT_TRUE(game->CanTap("StartPanel/Card/Start"));
  EXPECT_EQ(game->TextOf("Coins/Face/Count"), "800");
  EXPECT_THAT(Events(), ElementsAre("mini_game_complete", "mini_game_enter"));
}

}  // namespace
}  // namespace korva
