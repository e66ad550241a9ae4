/*
 * Takes a shopper from the shelves to the scanning desk and on to payment, checking the belt, the
 * receipt and the coins. A helper fills the cart and opens the desk; scanning the goods is what
 * brings up the pay panel. Coins leave the save at payment and not at picking, which is why a
 * visit can be dropped or held up without cost.
 */
#include "game/rewards/consumable_shop_ui.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/persistent_scale.h"
#include "shopper.h"

namespace korva {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr char kPay[] = "PayPanel/Card/Pay";

// The last pick is still in the air when the desk opens.
void BringToDesk(Shopper& game,
                 std::vector<const char*> foods = {"ChipsCheese", "ChipsShrimp", "ChipsCheese", "ChipsSeaSalt"}) {
  game.Enter("Mart");
  for (const char* food : foods) game.Pick(food);
  game.GoToDesk();
}

std::vector<std::string> ReceiptTexts(const Shopper& game) {
  std::vector<std::string> texts;
  for (const SeenObject& seen : game.Look()) {
    // The path ends in a slash after Rows, so the total, which lies beside the rows, is left out.
    // A row gives its name and then its price.
    if (seen.text && seen.path.find("Receipt/Rows/") != std::string::npos) texts.push_back(*seen.text);
  }
  return texts;
}

TEST(Checkout, GoodsRestOnTheBeltUntilTheyAreDraggedOverTheScanner) {
  for (const Vec2i size : {Vec2i{540, 960}, Vec2i{412, 960}, Vec2i{720, 960}}) {
    Save save = ShoppingDay(1000);
    save.size = size;
    // A seed for each window size keeps a run repeatable while the arrangement may differ between
    // sizes.
    save.seed = size.x;
    Shopper game(save);
    BringToDesk(game);
    game.Wait(1);
    const Rect belt = game.Find("Belt")->WorldRect();
    for (const auto& item : game.Find("ScanPlace")->children()) {
      EXPECT_TRUE(belt.Contains(item->Position())) << item->name;
      EXPECT_EQ(item->localScale, Vec3(1));
      // The component that held the item's size in the cart has to be gone, or it would go on
      // setting the scale.
      EXPECT_FALSE(item->Find<PersistentScale>());
    }
    EXPECT_FALSE(game.IsVisible("LightBar"));

    // Let go elsewhere, it returns. So does one let go beyond the scanner, which it crosses on its way back.
    const ObjectRef item = game.Find("ScanPlace")->Child(3);
    const Vec3 place = item->Position();
    const float angle = item->Angle();
    game.Down(game.NextOnBelt());
    // The finger goes down along the edge at x = 4 and then in below the scanner, so the item
    // meets the scanner on the way back, when it is no longer held.
    for (const Vec2 point : {Vec2(4, 700), Vec2(4, 60), Vec2(size.x / 2, 60)}) {
      game.Step(3);
      game.Move(point);
    }
    game.Step(3);
    game.Release();
    EXPECT_LT(glm::distance(item->Position(), place), 1e-3f);
    EXPECT_NEAR(item->Angle(), angle, 1e-3f);
    // The light has come on, yet nothing is entered on the receipt.
    EXPECT_TRUE(game.IsVisible("LightBar"));
    EXPECT_THAT(ReceiptTexts(game), ElementsAre());

    // A flick over the whole screen in a tenth of a second.
    game.Drag(game.NextOnBelt(), Vec2(size.x / 2, 20), 0.1f);
    EXPECT_THAT(ReceiptTexts(game), ElementsAre(" Chips Sea Salt x1", "60"));

    game.Wait(0.2f);
    game.Scan(3);
    EXPECT_THAT(ReceiptTexts(game),
                UnorderedElementsAre(" Chips Sea Salt x1", "60", " Chips Cheese x2", "130", " Chips Shrimp x1", "70"));
    EXPECT_EQ(game.TextOf("Receipt/Total/Sum"), "260");
    EXPECT_FALSE(game.IsVisible(kPay)) << "the last item has not gone yet";
    game.WaitFor(kPay, 1.5f);
    EXPECT_EQ(game.TextOf("PayPanel/Card/Total"), "260");
  }
}

TEST(Checkout, ATreatAndAFoodOfOneNameHaveARowEach) {
  Shopper game(WithPet(ShoppingDay(1000)));
  // The shelf's name in front tells the two apart, since the receipt prints them alike: 100 each
  // for the food and 90 for the treat.
  const char *food = "Bakery Corner/PimoPawCookies", *treat = "Pet Treats/PimoPawCookies";
  BringToDesk(game, {food, food, treat, treat});
  game.Scan(4);
  EXPECT_THAT(ReceiptTexts(game), UnorderedElementsAre(" Pimo Paw Cookies x2", "200", " Pimo Paw Cookies x2", "180"));
}

TEST(Checkout, ADeskThatWasLeftStartsAfresh) {
  Shopper game(ShoppingDay(1000));
  BringToDesk(game);
  game.Scan(4);
  game.WaitFor(kPay);
  game.LeaveMart();

  BringToDesk(game);
  EXPECT_FALSE(game.IsVisible(kPay) || game.IsVisible("LightBar"));
  EXPECT_THAT(ReceiptTexts(game), ElementsAre());
  EXPECT_EQ(game.TextOf("Receipt/Total/Sum"), "0");
  game.Scan(4);
  game.TapThrough(kPay);
  // 1000 - 260, so the visit that was left unpaid took nothing.
  EXPECT_EQ(SavedGame().Coin, 740);
}

TEST(Checkout, ShortOfCoinsAPickOrAPaymentWaitsForTheCoinShop) {
  Shopper game(ShoppingDay(200));
  const auto buyCoins = [&](int coins) {
    game.WaitFor("Confirm");
    game.Tap("Confirm");
    // The coins are added before the shop reports success and closes, so whichever of those
    // resumes the waiting step finds them there.
    SavedGame().AddCoin(coins);
    Hub().consumableShop->OnBundlePurchaseSuccess();
    Hub().HideConsumableShop();
    game.Wait(0.5f);
  };
  game.Enter("Mart");
  // Three bags cost 180 of the 200 coins; the fourth brings the sum to 240 and has to wait.
  for (int i = 0; i < 4; ++i) game.Pick("ChipsSeaSalt");
  EXPECT_FALSE(game.IsVisible("Next"));
  buyCoins(40);
  game.GoToDesk();
  game.Scan(4);

  // 200 + 40 - 1 = 239, one short of the bill. The refused payment must take nothing.
  SavedGame().AddCoin(-1);
  game.TapThrough(kPay);
  EXPECT_EQ(SavedGame().Coin, 239);
  buyCoins(1);
  // The single coin lets the payment through without another tap on Pay.
  EXPECT_EQ(game.CoinsOnDisk(), 0);
  SkipAdIfAny(game);
  EXPECT_EQ(game.AwaitShow().size(), 4u);
}

}  // namespace
}  // namespace korva
