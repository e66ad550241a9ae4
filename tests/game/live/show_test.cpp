/*
 * Plays eating shows by touch in the real game and checks the coins and the day that end up in the
 * save. Most tests build a Show on a given day, start it with a choice of foods, feed those one at
 * a time, and wait for the claim button, which comes once the food is gone. SavedGame is read
 * before and after a relaunch, which tells coins that were stored from coins that were only shown.
 * The RewardMeter tests skip quickly to the claim and then choose between its two buttons.
 */
#include "show.h"

#include <set>

#include "engine/ui/canvas_group.h"
#include "game/core/task_controller.h"

#include "game/shell/game_ui_controller.h"
#include "support/ads.h"
#include "support/services.h"

namespace korva {
namespace {

// Says whether an interstitial came on the way.
bool WaitForNextHome(Show& game) {
  // This reference turns empty when the stage goes away, and that is what ends the wait below.
  const auto stage = StageController::Instance();
  bool sawAd = false;
  game.WaitUntil([&] {
    // Every poll tries to skip an ad, since an ad left open would hold up the way Home; the |=
    // keeps one seen in an earlier poll.
    sawAd |= SkipAdIfAny(game);
    return !stage;
  });
  return sawAd;
}

void FinishSushiLive(Show& game) {
  game.Start(Slices(1), TaskType::LiveSushiMaking);
  game.EatUp(*game.foods[0]);
  game.WaitFor("Claim");
}

TEST(EatingShow, TheFirstSushiLivePlaysFromItsHintToTheNextDay) {
  Show game({});
  // Read before the show starts, so the notice and the coins are compared with the request as it
  // stood then.
  const LivestreamTask request = TaskController::Instance()->CurrentLiveStreamTask();
  game.Start(Slices(6), TaskType::LiveSushiMaking);
  EXPECT_TRUE(game.Shows("Live at Korva Nest"));
  game.WaitFor("ScreenHand/Hand/Finger", 2);

  game.Offer(*game.foods[0]);
  EXPECT_FALSE(game.IsVisible("ScreenHand/Hand/Finger"));
  EXPECT_TRUE(game.IsVisible("RewardCoin/Amount"));
  const std::string notice = request.OrdererName + " has donated " + std::to_string(request.RewardCoin) + " Coin!";
  game.WaitUntil([&] { return game.Shows(notice); }, 2);
  // The first slice went with the Offer above, so this starts at 1. The day must not advance while
  // food is left.
  for (int i = 1; i < 6; ++i) {
    EXPECT_EQ(SavedGame().DayIndex, 0);
    game.Offer(*game.foods[i]);
    EXPECT_FALSE(game.IsVisible("FanOffer"));
  }
  // Only the donation has been paid so far; the claim has not been tapped.
  EXPECT_EQ(SavedGame().Coin, request.RewardCoin);

  game.WaitFor("Claim");
  const std::string likes = game.TextOf("Likes");
  game.Tap("Claim");
  // One tap must shut both buttons, or the same show could be claimed twice.
  EXPECT_FALSE(game.CanTap("Claim") || game.CanTap("ClaimVideo"));
  game.Wait(2.01f);
  EXPECT_NE(game.TextOf("Likes"), likes);
  WaitForNextHome(game);
  game.Relaunch();
  // The plain claim adds 200 to the donation, and both must survive the relaunch.
  EXPECT_EQ(SavedGame().Coin, request.RewardCoin + 200);
  EXPECT_EQ(SavedGame().DayIndex, 1);
}

TEST(EatingShow, AFanOffersCoinsOnceAndTheyArePaidForTheVideo) {
  Show game({.day = 3});
  // Of two foods, the offer follows the first bite that finishes neither.
  const FoodData dish = FirstFood(FoodOrigin::Ship, FoodInteraction::DragPiece);
  game.Start({dish, dish}, TaskType::FoodShipping);
  game.Offer(*game.foods[0]);
  game.Tap("FanOffer/Card/Accept");
  SkipAd(game);
  // A skipped video pays nothing and must leave the offer open, because the next tap needs its
  // button.
  EXPECT_EQ(SavedGame().Coin, 0);
  game.Tap("FanOffer/Card/Accept");
  WatchVideo(game);
  EXPECT_EQ(AnalyticsEvents("ads_fan_offer").size(), 1u);
  const int offered = SavedGame().Coin;
  // The save began without coins, so the total is the offer itself. Whole hundreds from 500 to
  // 1100 pass: 700 does, 750 does not.
  EXPECT_TRUE(offered >= 500 && offered <= 1100 && offered % 100 == 0) << offered;
  EXPECT_TRUE(game.Shows(" has offered " + std::to_string(offered) + " Coin."));
  EXPECT_FALSE(game.CanTap("FanOffer/Card/Accept"));

  game.Offer(*game.foods[0]);
  EXPECT_FALSE(game.IsVisible("FanOffer"));
}

TEST(EatingShow, TheTableLaysOutAnyNumberOfFoodsInOneRowAndEachCanBeEaten) {
  // The places of each food along the table, for a few numbers of foods.
  const std::vector<std::vector<float>> rows{
      {0}, {-168, 168}, {-360, -120, 120, 360}, {-360, -180, 0, 180, 360}, {-360, -240, -120, 0, 120, 240, 360}};
  // Rows are centred on 0. Two foods stand 336 apart; from four on, the outer ones stay at -360
  // and 360 and the gaps shrink, to 240, 180 and 120 for four, five and seven.
  for (const auto& xs : rows) {
    Show game({.day = 3});
    game.Start(std::vector(xs.size(), FirstFood(FoodOrigin::Ship, FoodInteraction::DragPiece)), TaskType::FoodShipping);
    ASSERT_EQ(game.foods.size(), xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
      EXPECT_EQ(game.foods[i]->object()->LocalPosition(), Vec3(xs[i], -72, 0)) << xs.size() << " foods";
    }
    for (const auto& food : game.foods) game.EatUp(*food);
    game.WaitFor("Claim");
  }
}

// A video sends the app to the background, where a phone may end it.
void QuitInTheBackground(Show& game) {
  // The pause has to come before the relaunch, as the app is already in the background when it
  // ends.
  game.Pause();
  game.Relaunch();
  ReachHome(game);
}

TEST(EatingShow, AFansCoinsAreSavedAsTheyArePaid) {
  const struct {
    const char* what;
    int day;
    TaskType kind;
  } cases[]{{"the donation", 0, TaskType::LiveSushiMaking}, {"the offer", 3, TaskType::FoodShipping}};
  for (const auto& [what, day, kind] : cases) {
    Show game({.day = day});
    const bool isSushi = kind == TaskType::LiveSushiMaking;
    const FoodData dish = FirstFood(FoodOrigin::Ship, FoodInteraction::DragPiece);
    // Both shows have food left after the first Offer, so the quit falls in the middle of a show
    // and not after its claim.
    game.Start(isSushi ? Slices(3) : std::vector{dish, dish}, kind);
    game.Offer(*game.foods[0]);
    if (!isSushi) {
      game.Tap("FanOffer/Card/Accept");
      WatchVideo(game);
    }
    const int paid = SavedGame().Coin;
    // Without this, a fan who paid nothing would pass the comparison after the quit as 0 == 0.
    EXPECT_GT(paid, 0) << what;
    QuitInTheBackground(game);
    EXPECT_EQ(SavedGame().Coin, paid) << what;
  }
}

TEST(EatingShow, ASushiLivePlayedAgainAfterAQuitPaysItsFansCoinsOnceAndTheClaimOnlyItsOwn) {
  Show game({.day = 3});
  const FoodData dish = FirstFood(FoodOrigin::Ship, FoodInteraction::DragPiece);
  const int donation = TaskController::Instance()->CurrentLiveStreamTask().RewardCoin;
  const std::string donated = " has donated ";
  // Of two foods, the offer follows the first bite, and the donation the first food.
  game.Start({dish, dish}, TaskType::LiveSushiMaking);
  game.Offer(*game.foods[0]);
  game.Tap("FanOffer/Card/Accept");
  WatchVideo(game);
  game.EatUp(*game.foods[0]);
  game.WaitUntil([&] { return game.Shows(donated); }, 2);
  const int paid = SavedGame().Coin;
  // More than the donation alone means that the offer was paid as well.
  EXPECT_GT(paid, donation);
  QuitInTheBackground(game);
  EXPECT_EQ(SavedGame().Coin, paid);

  game.Start({dish, dish}, TaskType::LiveSushiMaking);
  for (const auto& food : game.foods) {
    game.EatUp(*food);
    // Everything is eaten this time, so both moments that brought a fan's coins before the quit
    // come round again, and neither may pay.
    EXPECT_FALSE(game.IsVisible("FanOffer") || game.Shows(donated));
  }
  game.WaitFor("Claim");
  EXPECT_EQ(SavedGame().Coin, paid);
  game.Tap("Claim");
  WaitForNextHome(game);
  game.Relaunch();
  EXPECT_EQ(SavedGame().Coin, paid + 200);
}

TEST(EatingShow, AnOfferHiddenOnItsWayInTakesNoTouches) {
  Show game({.day = 3});
  game.Start(Slices(2), TaskType::LiveSushiMaking);
  Hub().ShowRewardMessage("Mochi", 500);
  // A tenth of a second is meant to catch the offer still moving in, so that hiding it has to
  // overtake the showing.
  game.Wait(0.1f);
  Hub().HideRewardMessage();
  game.Wait(1);
  // Checked apart from visibility, because a panel that cannot be seen could still swallow touches
  // meant for what lies under it.
  EXPECT_FALSE(game.Find<CanvasGroup>("FanOffer")->blocksRaycasts);
  EXPECT_FALSE(game.IsVisible("FanOffer"));
}

TEST(RewardMeter, ShowsAndPaysTheMultipleUnderThePointerAfterLongFramesToo) {
  Show game({.day = 3});
  FinishSushiLive(game);
  const auto underPointer = [&] {
    const float x = game.Find("Meter/Scale/Pointer")->LocalPosition().x;
    // The distance from the middle decides: x = -100 lies between 80 and 240 and gives 200 * 3 =
    // 600. Nearer the middle it is 1000, further out 400.
    return 200 * (std::abs(x) < 80 ? 5 : std::abs(x) < 240 ? 3 : 2);
  };
  std::set<int> seen;
  // Runs for at least 60 frames, so that all three amounts come by, and then on until the pointer
  // stands at 1000. One short frame is followed by two long ones.
  for (int frame = 0; frame < 60 || underPointer() != 1000; ++frame) {
    const float seconds = frame % 3 ? 0.247f : 0.031f;
    game.Wait(seconds, seconds);
    ASSERT_EQ(game.TextOf("ClaimVideo/Face/Amount"), std::to_string(underPointer()));
    seen.insert(underPointer());
  }
  EXPECT_EQ(seen.size(), 3u);

  const int before = SavedGame().Coin;
  game.Tap("ClaimVideo");
  // Read again after the tap, as the pointer may have moved on since the loop ended; the payment
  // must match where it stands now.
  const int aimedAt = underPointer();
  WatchVideo(game);
  EXPECT_EQ(SavedGame().Coin - before, aimedAt);
  EXPECT_EQ(NamesOf(AnalyticsEvents("ads_xcoin_")), std::vector<std::string>{"ads_xcoin_LiveSushiMaking"});
  EXPECT_FALSE(StageController::Instance()->showingInter);
  // Whoever has watched a video for the claim gets no interstitial on the way Home.
  EXPECT_FALSE(WaitForNextHome(game));
}

TEST(RewardMeter, AVideoThatIsClosedEarlyLeavesThePlainClaim) {
  Show game({.day = 3});
  FinishSushiLive(game);
  const int before = SavedGame().Coin;
  game.Tap("ClaimVideo");
  SkipAd(game);
  game.Wait(120, 0.25f);  // Long enough for an interstitial to be due.
  game.Tap("Claim");
  // Closing the video early must neither pay the multiple nor use up the plain claim of 200.
  EXPECT_EQ(SavedGame().Coin - before, 200);
  EXPECT_TRUE(WaitForNextHome(game));
}

}  // namespace
}  // namespace korva
