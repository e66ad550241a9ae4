/*
 * Checks the lucky wheel from the draw to the saved prize. Where the gift matters, SpinFor rigs
 * the rates, and the tests compare the segment at the pointer with what was paid. The spin
 * button's video icon tells whether a spin is free, and the tests of the daily spin read it across
 * midnights, relaunches and returns to Home. The outfit test follows the special gift as the
 * collection fills up.
 */
#include "decor_checks.h"
#include "engine/core/toolchain.h"
#include "game/rewards/ui_lucky_spin.h"
#include "game/shell/game_ui_controller.h"

namespace korva {
namespace {

constexpr char kSpin[] = "LuckyWheel/Content/Spin", kClose[] = "LuckyWheel/Close", kOffer[] = "Gift6/Outfit";

UILuckySpin& Wheel() { return *Hub().uiLuckySpin; }

void OpenWheel(Playtest& game) { TapAndSettle(game, "SpinPlace/Spin"); }

// The icon stands on the button only when the next spin costs a video, so its absence means a free
// spin.
bool AsksForVideo(const Playtest& game) { return game.IsVisible("Content/Spin/Face/Icon"); }

// Gives one gift the whole rate and the others none, which makes the draw certain. The new rates
// stay on the wheel until the next call. It returns while the wheel still turns, so callers wait
// for the spin button to come back.
void SpinFor(Playtest& game, int giftID) {
  for (Gift& gift : Wheel().gifts) gift.rate = gift.ID == giftID ? 100 : 0;
  // Read before the tap, because the tap spends the free spin and the icon would then speak of the
  // next one.
  const bool isPaid = AsksForVideo(game);
  game.Tap(kSpin);
  if (isPaid) WatchVideo(game);
}

// The segment whose prize is drawn nearest to the pointer.
std::string UnderPointer(const Playtest& game) {
  // Measures positions on the screen and not the wheel's angle, so it is an independent check of
  // where the wheel stopped. It means something only once the wheel is at rest.
  const Vec3 pointer = game.Find("Machine/Pointer")->Position();
  const auto distance = [&](const auto& segment) { return glm::distance(segment->Child(0)->Position(), pointer); };
  return (*ranges::min_element(Wheel().luckyWheel->children(), {}, distance))->name;
}

TEST(LuckyWheel, EachDrawBelongsToOneGift) {
  UILuckySpin wheel;
  // The negative rate counts as zero. Gift 1 takes draws 0 to 9, gift 3 takes 10 to 59 and gift 4
  // takes 60 to 89; gift 2 gets none. The rates add up to 90, so a draw of 90 falls past them and
  // gives 0, no gift.
  wheel.gifts = {{.rate = 10}, {.rate = -5}, {.rate = 50}, {.rate = 30}};
  wheel.numberOfGift = 6;
  wheel.OnValidate();
  for (const auto& [draw, gift] : {std::pair{0, 1}, {9, 1}, {10, 3}, {59, 3}, {60, 4}, {89, 4}, {90, 0}}) {
    EXPECT_EQ(wheel.GiftOf(draw), gift) << draw;
  }
}

TEST(LuckyWheel, ItStopsOnThePrizeThatItPays) {
  // Only the login bonus's outfit is missing, so coins stand in for the special gift.
  Playtest game(Saved({.day = 3, .owned = {"0,1,2,3,4,5,6,7,8,10,11", "0", "0", "0", "-1"}}));
  ReachHome(game);
  OpenWheel(game);
  EXPECT_FALSE(game.IsVisible(kOffer));
  // Gift 4 comes twice running, so the wheel must also stop rightly when it starts from the very
  // segment it is to reach. Gift 3 is the bag and has its own check below.
  for (const int gift : {5, 1, 6, 4, 4, 2}) {
    const int coins = SavedGame().Coin;
    SpinFor(game, gift);
    game.Wait(1);
    game.Tap(kClose);  // Refused.
    game.WaitFor(kSpin);
    // However near the prize was, the wheel makes its full number of turns first.
    EXPECT_GE(Wheel().luckyWheel->Angle(), Wheel().numberCircleRotate * UILuckySpin::CIRCLE);
    EXPECT_EQ(UnderPointer(game), "Gift" + std::to_string(gift));
    // Compared as text, so the label has to carry the plain number that was added to the save.
    EXPECT_EQ(std::to_string(Stored().Coin - coins), game.TextOf(UnderPointer(game) + "/Prize/Label"));
  }

  // Read once for both spins below: neither the one without a gift nor the one that wins a bag may
  // change the coins.
  const int coins = SavedGame().Coin;
  SpinFor(game, UILuckySpin::kNoGift);
  game.WaitFor(kSpin);
  SpinFor(game, UILuckySpin::kBag);
  game.WaitFor("TearArea");
  EXPECT_EQ(UnderPointer(game), "Gift3");
  EXPECT_EQ(SavedGame().Coin, coins);
}

TEST(LuckyWheel, OneSpinADayIsFree) {
  Playtest game(Saved({.day = 3, .prefs = {{Constants::Prefs::IsFreeSpin, 1}}}));
  ReachHome(game);
  OpenWheel(game);
  ASSERT_FALSE(AsksForVideo(game));
  SpinFor(game, UILuckySpin::kCoins1);
  game.WaitFor(kSpin);
  EXPECT_TRUE(AsksForVideo(game));
  // The time left until midnight, just after nine in the morning.
  EXPECT_TRUE(game.Shows("14h 59m"));

  // Neither a restart nor a clock set back brings it again, and half a video does not spin.
  for (const char* now : {"2026-01-03T09:00:00", "2026-01-05T23:59:30"}) {
    game.SetDate(now);
    game.Relaunch();
    ReachHome(game);
    OpenWheel(game);
    EXPECT_TRUE(AsksForVideo(game)) << now;
  }
  game.Tap(kSpin);
  SkipAd(game);
  EXPECT_TRUE(game.CanTap(kSpin));
  EXPECT_THAT(EventNames("ads_lucky_spin"), testing::IsEmpty());

  // The clock was set to 23:59:30, and the wheel is still open as the day changes, so the icon has
  // to go without a relaunch.
  game.Wait(30);  // Past midnight.
  EXPECT_FALSE(AsksForVideo(game));
  for (int spin = 0; spin < 2; ++spin) {
    SpinFor(game, UILuckySpin::kCoins1);
    game.WaitFor(kSpin);
  }
  // The first of the two spins was free and the second took a video, hence one event.
  EXPECT_EQ(EventNames("ads_lucky_spin").size(), 1);
}

TEST(LuckyWheel, ADayHasOneFreeSpinWhetherOrNotItsGiftIsClaimedAndKeepsItUntilSpent) {
  Playtest game(Saved({.day = 3}));
  ReachHome(game);
  // Leaves for the decor room and comes back, which makes Home check the day again without a
  // relaunch.
  const auto enterHome = [&] {
    TapAndSettle(game, "Menu/Decor");
    TapAndSettle(game, "DecorRoom/Close");
  };
  const auto relaunch = [&](const char* now) {
    game.SetDate(now);
    game.Relaunch();
    ReachHome(game);
  };
  const auto isFreeOnOpening = [&] {
    OpenWheel(game);
    const bool isFree = !AsksForVideo(game);
    TapAndSettle(game, kClose);
    return isFree;
  };
  // A failed ASSERT leaves only this lambda, and the test goes on after the call.
  const auto spinOnce = [&] {
    OpenWheel(game);
    ASSERT_FALSE(AsksForVideo(game));
    SpinFor(game, UILuckySpin::kCoins1);
    game.WaitFor(kSpin);
    TapAndSettle(game, kClose);
  };

  // A day whose gift waits: neither the wheel, nor Home, nor a relaunch gives the spent spin again.
  relaunch("2026-01-06T09:00:00");
  TapAndSettle(game, "LoginBonus/Card/Close");
  spinOnce();
  EXPECT_FALSE(isFreeOnOpening());
  enterHome();
  TapAndSettle(game, "LoginBonus/Card/Close");
  EXPECT_FALSE(isFreeOnOpening());
  relaunch("2026-01-06T18:00:00");
  TapAndSettle(game, "LoginBonus/Card/Close");
  EXPECT_FALSE(isFreeOnOpening());

  // Home gives the next day's spin before the gift is claimed, and the claim does not take it.
  game.SetDate("2026-01-07T09:00:00");
  enterHome();
  TapAndSettle(game, "LoginBonus/Card/Claim");
  TapAndSettle(game, "LoginBonus/Card/Close");
  spinOnce();
  enterHome();
  EXPECT_FALSE(isFreeOnOpening());

  // Unspent, it outlasts the day.
  relaunch("2026-01-08T09:00:00");
  TapAndSettle(game, "LoginBonus/Card/Claim");
  TapAndSettle(game, "LoginBonus/Card/Close");
  relaunch("2026-01-09T09:00:00");
  TapAndSettle(game, "LoginBonus/Card/Close");
  spinOnce();
  // The three spins, on the 6th, the 7th and the 9th, were all free.
  EXPECT_THAT(EventNames("ads_lucky_spin"), testing::IsEmpty());
}

TEST(LuckyWheel, HomeTakesNoTapsUntilItHasFaded) {
  Playtest game(Saved({.day = 3, .forTesting = true}));
  ReachHome(game);
  OpenWheel(game);
  // A bare tap with no settling, so that the next check falls within the fade.
  game.Tap(kClose);
  EXPECT_FALSE(game.CanTap("GoLive"));
  game.Wait(0.3f);
  EXPECT_TRUE(game.CanTap("GoLive"));
}

TEST(LuckyWheel, TheOutfitOnOfferIsAlwaysOneThatCanBeWonAndIsSavedAtOnce) {
  // As many entries as the catalogue has outfits, but 1, 2, 3 and 9 are missing.
  Playtest game(Saved({.day = 3, .coins = 500, .owned = {"0,4,4,4,4,4,5,6,7,8,10,11", "0", "0", "0", "-1"}}));
  ReachHome(game);
  EXPECT_EQ(SkinOf(game, kOffer), "outfit_1");
  TapAndSettle(game, "Menu/Decor");
  // Buying the outfit on offer forces the wheel to choose another one before it opens.
  game.Tap("Item1/Buttons/Buy");
  TapAndSettle(game, "DecorRoom/Close");

  OpenWheel(game);
  std::vector<std::string> won;
  for (int spin = 0; spin < 2; ++spin) {
    // Copied before the spin, since the wheel may change its offer once this one is won.
    const std::string offer = won.emplace_back(SkinOf(game, kOffer));
    SpinFor(game, UILuckySpin::kSpecialGift);
    game.WaitFor("Item/Outfit");
    EXPECT_EQ(SkinOf(game, "Item/Outfit"), offer);
    // The save already ends with the new number while the reveal is still on the screen. Taking
    // the name's last character works for numbers of one digit, as with outfit_2.
    EXPECT_THAT(Stored().DecorItemIDs[kOutfits], testing::EndsWith(std::string(",") + offer.back()));
    game.Wait(1);
    TapAndSettle(game, "NewItem/Shade");
  }
  EXPECT_THAT(won, testing::UnorderedElementsAre("outfit_2", "outfit_3"));
  // Only outfit 9 is missing now, and the wheel does not offer it, so the segment shows its coins
  // instead.
  EXPECT_TRUE(game.IsVisible("Gift6/Prize"));
  TapAndSettle(game, kClose);
  EXPECT_TRUE(game.IsVisible("Decor/Face/Notice"));
}

}  // namespace
}  // namespace korva
