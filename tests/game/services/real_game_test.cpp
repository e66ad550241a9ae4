// The ads as a player of the whole game meets them.
#include <gmock/gmock.h>

#include "support/ads.h"
#include "support/saved_game.h"
#include "support/services.h"

namespace korva {
namespace {

using namespace testing;

TEST(RealGame, AWatchedVideoPaysAndASkippedOneDoesNot) {
  Playtest game(Saved({.day = 5}));
  ReachHome(game);
  EXPECT_TRUE(game.IsVisible("BannerAd"));
  // Waits for each button, since the second one is in a popup that the first opens. The same path
  // works twice because the skipped video unlocks nothing, and the unlock event stands as proof of
  // payment.
  const auto askForBag = [&] {
    for (const char* button : {"Bag", "BagPopup/Card/Confirm"}) {
      game.WaitFor(button);
      game.Tap(button);
    }
  };

  askForBag();
  game.Wait(1);
  SkipAd(game);
  game.Wait(5);
  EXPECT_THAT(AnalyticsEvents("ads_unlock_blind_bag"), IsEmpty());

  askForBag();
  WatchVideo(game);
  EXPECT_THAT(AnalyticsEvents("ads_unlock_blind_bag"), SizeIs(1));
  EXPECT_FALSE(IsAdOnScreen(game));
}

}  // namespace
}  // namespace korva
