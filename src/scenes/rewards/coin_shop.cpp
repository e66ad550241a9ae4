// The coin shop, with its bundles on shelves under an awning, and the coin offer. Every bundle is paid by video: coins
// sold for fewer coins would be an endless mint.
#include "engine/ui/scroll_view.h"
#include "game/rewards/consumable_shop_ui.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_button.h"
#include "game/shell/ui_home.h"
#include "game/shell/ui_offer.h"
#include "scenes/game_scene.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/panels.h"

namespace korva {
namespace {

// Read with at(number - 1), so ids count from 1, and an id without an amount throws while the
// scene is being built.
constexpr std::array kAmounts{200, 300, 400, 500};  // By BundleID.
constexpr Vec2 kBundleSize{380, 440};
constexpr float kCounterHeight = 260;

// Used by both the shop and the offer; each call makes a separate component, which the caller must
// put in its own list. The id's number picks everything that varies: number 3 gives 400 coins, the
// picture ui/coins_3 and a bobbing tempo of 1.7 + 0.45 = 2.15, so neighbours drift out of step.
Ref<ConsumableShopBundle> BuildBundle(Node parent, BundleID id) {
  const int number = static_cast<int>(id);
  const Node card = parent.Image("Bundle" + std::to_string(number), "ui/card").Size(kBundleSize.x, kBundleSize.y);
  const auto bundle = card.Add<ConsumableShopBundle>();
  bundle->BundleID = id;
  bundle->BundleData = {{.CostType = ConsumableCostType::Ads, .Amount = kAmounts.at(number - 1)}};
  bundle->prefix = "+";

  // The lower inset of 146 leaves room for the button, which is centred at 82 and 116 high, and so
  // reaches from 24 to 140.
  const Node window = card.Image("Window", "ui/box_flat").Fill(20, 146, 20, 20).Tint(Color::Hex(0xFFEDB5));
  window.Image("Glow", "ui/fx_glow").Size(330, 250);
  window.Image("Coins", "ui/coins_" + std::to_string(number))
      .Size(196, 196)
      .At(0, 32)
      .Plays(kit::Bobbing(7, 1.7f + 0.15f * number));
  bundle->txtAmount = window.Label("Amount", style::kTitle).Pin(Align::kBottom, 0, 34);
  bundle->buttonScript = kit::VideoButton(card, "Get", "Free", {310, 116})
                             .Pin(Align::kBottom, 0, 82)
                             .OnPress(bundle, &ConsumableShopBundle::OnTapPurchase);
  return bundle;
}

void BuildShelves(ConsumableShopUI& shop, Node screen) {
  const kit::List list = kit::VerticalList(screen, "Shelves", 0);
  // The view ends at 250, just under the counter's top at 256, and its upper end lies behind the
  // awning. Both are built later and drawn over it, so shelves slide out of sight behind them
  // instead of being cut off in the open.
  shop.scrollRect = list.view.Fill(0, kCounterHeight - 10, 0, 240);
  // On a screen that shows every shelf, they hang midway between the sign and the cat.
  list.content.Pivot(Align::kCenter).Get<LayoutGroup>()->padding = {.top = 130, .bottom = 230};
  for (const auto& ids :
       {std::array{BundleID::COIN_1, BundleID::COIN_2}, std::array{BundleID::COIN_3, BundleID::COIN_4}}) {
    const Node shelf = list.content.Group("Shelf", {980, 530}), goods = shelf.Group("Goods").At(0, 38).Row(56);
    // Needs scrollRect, set above. The button is tied to the list it lies in; the offer's bundles
    // have no list and go without.
    for (const BundleID id : ids)
      shop.bundles.emplace_back(BuildBundle(goods, id))->buttonScript->draggableRoot = shop.scrollRect;
    // Built after the goods so that it covers their feet: the cards end at 38 - 220 = -182, and
    // the board's top is at -226 + 55 = -171.
    shelf.Image("Board", "daily/shelf").Size(980, 110).At(0, -226);
  }
}

void BuildCounter(Node screen) {
  const Node top = screen.Group("Counter").Pin(Align::kBottom, 0, kCounterHeight - 4);
  top.Image("Front", "daily/counter").Tiled().Size(7 * 240, kCounterHeight).Pivot(Align::kTop);
  const Node cat = top.Group("Cat").At(-320, -16).Scale(0.8f);
  // The paw comes before the body, which hides its root, and swings about a point near its lower
  // end.
  cat.Image("Paw", "daily/lucky_paw").Pivot({0.5f, 0.21f}).At(86, 76).Angle(-32).Plays(kit::Swaying(10, 1.1f));
  cat.Image("Body", "daily/lucky_cat").Pivot(Align::kBottom).At(0, -10);
  top.Image("Sack", "ui/coins_3").Size(180, 180).At(420, 60);
  const Node speech = top.Image("Speech", "ui/pill").Size(470, 96).At(66, 110);
  speech.Label("Text", style::kSmall, "Watch a video, get coins!").Fill(26, 4, 26, 0);
}

// Takes the hub, home screen and top bar buttons from the scene, so those must exist by now. The
// order of building is the order of drawing: wall, shelves, counter, awning, sign, close button.
void BuildShop(GameScene& scene) {
  const Node screen = scene.dialogs.Group("CoinShop").Fill().Hidden();
  const Ref<ConsumableShopUI> shop = scene.hub->consumableShop = screen.Add<ConsumableShopUI>();
  shop->canvas = screen;
  scene.home->screensOver.push_back(shop->canvas);
  shop->btnSetting = scene.btnSetting;
  shop->btnCoinPlus = scene.btnCoinPlus;
  shop->buttonCoinField = scene.buttonCoinField;

  screen.Image("Wall", "daily/shop_wall").Tiled().Fill(-8).Backdrop().CatchPresses();
  BuildShelves(*shop, screen);
  BuildCounter(screen);
  screen.Image("Awning", "daily/awning").Tiled().Size(7 * 240, 330).Pivot(Align::kTop).Pin(Align::kTop, -60, 4);
  screen.Image("Sign", "daily/sign")
      .Pin(Align::kTop, 0, -270)
      .Label("Title", style::kTitle.WithSize(72), "Coin Shop")
      .At(0, 0);
  kit::ScreenCloseButton(screen).OnPress(scene.hub, &GameUIController::HideConsumableShop);
}

void BuildOffer(GameScene& scene) {
  auto [offer, card] = kit::Dialog<UIOffer>(scene.popups, "CoinOffer", {940, 780}, "Need Coins?");
  scene.hub->coinOfferPopup = offer;
  card.Label("Hint", style::kBody, "Watch a video to top up!").Pin(Align::kTop, 0, -150);
  const Node goods = card.Group("Goods").At(0, -60).Row(36);
  // Two cards and their gap take 2 * 380 + 36 = 796 of the dialog's 940, so a third would not fit.
  for (const BundleID id : {BundleID::COIN_2, BundleID::COIN_4})
    offer->consumableBundles.push_back(BuildBundle(goods, id));
  kit::CloseButton(card).OnPress(offer, &UIOffer::Hide);
}

}  // namespace

void BuildCoinShop(GameScene& scene) {
  BuildShop(scene);
  BuildOffer(scene);
}

}  // namespace korva
