/*
 * Drives the coin shop over Home: videos that pay coins, bundles sold for coins, and the controls
 * and ads that have to give way while it is open. SellForCoins turns the first bundle into one
 * with a coin price and then opens the shop, so a test can go straight to buying.
 */
#include "daily_game.h"
#include "engine/ui/text.h"
#include "game/core/global_controller.h"
#include "game/rewards/consumable_shop_ui.h"
#include "game/shell/game_ui_controller.h"

namespace korva {
namespace {

constexpr char kGet[] = "Shelf/Goods/Bundle1/Get", kClose[] = "CoinShop/Close";

// Opens the shop with its first bundle on sale for coins, and the price on its button.
Ref<ConsumableShopBundle> SellForCoins(DailyGame& game, float price, std::vector<ConsumableBundle> contents) {
  const auto bundle = Hub().consumableShop->bundles.at(0);
  bundle->price = price;
  bundle->BundleData = std::move(contents);
  bundle->txtPrice = game.Find<Text>("Bundle1/Get/Face/Caption");
  // Comes after price, contents and label are in place, and before the shop opens.
  bundle->SetUp();
  game.Press("Bar/CoinPlus");
  return bundle;
}

TEST(CoinShop, EachWholeVideoPaysAndThePurchaseThatLedThereIsNotRepeated) {
  DailyGame game(Save{.day = 3});
  bool isRetried = false;
  // The callback stands for the purchase that lacked coins; it must not run when videos bring
  // coins later.
  Hub().ShowCoinNoticePopup({&Hub(), [&] { isRetried = true; }});
  game.Press("CoinNoticePopup/Card/Confirm");
  game.Tap(kGet);
  SkipAd(game);
  EXPECT_EQ(SavedGame().Coin, 0);
  for (int video = 0; video < 2; ++video) {
    game.Tap(kGet);
    WatchVideo(game);
  }
  game.Wait(3);
  // Two whole videos at 200 each; the skipped one added nothing.
  EXPECT_EQ(game.TextOf("Coins/Face/Count"), "400");
  EXPECT_FALSE(isRetried);
  game.Restart();
  EXPECT_EQ(SavedGame().Coin, 400);
}

TEST(CoinShop, GivesTheTopBarBackAsItWas) {
  DailyGame game(Save{.day = 3});
  // The settings button is tried both shown and hidden, since a shop that simply switched it on
  // when closing would pass the first round.
  for (const bool hasSettings : {true, false}) {
    game.Find("Extras/Settings")->SetActive(hasSettings);
    game.Press("Bar/Coins");
    EXPECT_FALSE(game.CanTap("Extras/Settings") || game.CanTap("Bar/CoinPlus") || game.CanTap("Bar/Coins"));
    // Showing the open shop again must not record the hidden bar as the state to give back. One
    // close still has to be enough.
    Hub().ShowConsumableShop({});
    game.Press(kClose);
    EXPECT_EQ(game.CanTap("Extras/Settings"), hasSettings);
    EXPECT_TRUE(game.CanTap("Bar/CoinPlus") && game.CanTap("Buttons/GoLive"));
  }
}

TEST(CoinShop, TheRectangleAdOfAPanelUnderneathWaitsUntilItCloses) {
  DailyGame game(Save{.day = 3});
  // The ad is asked for once before the shop opens and once while it is open; both times it must
  // wait for the close.
  for (const bool isAskedForFirst : {true, false}) {
    if (isAskedForFirst) Ads().ShowMREC();
    game.Press("Bar/Coins");
    if (!isAskedForFirst) Ads().ShowMREC();
    game.Wait(0.5f);
    EXPECT_FALSE(game.IsVisible("RectangleAd/Frame"));
    game.Press(kClose);
    EXPECT_TRUE(game.IsVisible("RectangleAd/Frame"));
    Ads().HideMREC();
  }
}

TEST(CoinShop, ACoinPriceIsTruncatedAndOnlyCoinsAreGranted) {
  DailyGame game(Save{.day = 3, .coins = 500});
  const auto bundle =
      SellForCoins(game, 499.9f, {{.Amount = 1500}, {.Type = ConsumableType::Pet, .Amount = 7}, {.Amount = 20}});
  EXPECT_EQ(bundle->txtAmount->text, "+1,500");
  EXPECT_EQ(bundle->txtPrice->text, "499.9");
  game.Tap(kGet);
  // The price counts as 499, so 500 - 499 + 1500 + 20 = 1521. Rounding it up to 500 would leave
  // 1520, and counting the pet's 7 would give 1528.
  EXPECT_EQ(SavedGame().Coin, 1521);
}

TEST(CoinShop, ABundleThatIsTooDearLeadsToTheOffer) {
  DailyGame game(Save{.day = 3, .coins = 100});
  // The bundle holds no coins, so any change in the balance comes from its price or from the
  // offer.
  const auto bundle = SellForCoins(game, 400, {{.Type = ConsumableType::Booster}});
  EXPECT_EQ(bundle->txtPrice->color, Color::Hex(0xFF0000));
  game.Press(kGet);
  game.Press("CoinOffer/Card/Close");
  EXPECT_EQ(SavedGame().Coin, 100);

  game.Press(kGet);  // Shown twice, it still grants once.
  game.Tap("CoinOffer/Card/Goods/Bundle2/Get");
  WatchVideo(game);
  // The video's 300 coins come on top of the 100, once, though the offer had been opened twice.
  EXPECT_EQ(SavedGame().Coin, 400);
  // With 400 coins the price is within reach, so the red must go without the shop being reopened.
  EXPECT_EQ(bundle->txtPrice->color, kWhite);
  game.Press(kGet);
  EXPECT_EQ(SavedGame().Coin, 0);
}

}  // namespace
}  // namespace korva
