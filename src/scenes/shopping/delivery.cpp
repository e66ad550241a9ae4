// The food delivery: an app on her phone, with the menu or the courier's map between a header and the order line.
#include "engine/animator/animator.h"
#include "engine/scene/screen.h"
#include "engine/ui/scroll_view.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_button.h"
#include "game/shopping/ui_ship_food.h"
#include "game/shopping/ui_ship_food_item.h"
#include "scenes/game_scene.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/panels.h"
#include "scenes/shopping/price.h"
#include "scenes/shopping/street_map.h"

namespace korva {
namespace {

// Builds the delivery app as a phone that fills the screen between the banner and the top bar. The
// menu and the courier's map share one page, with the map inactive at first; the header and the
// order line are laid over the page's ends, and the phone's case over everything. UIShipFood holds
// the parts and drives them. Dish cards are not made here but through a function that the app is
// given, and FitMenu sets their size from the screen's width.
constexpr int kOrderSize = 3;
constexpr float kPhoneMargin = 18, kPhoneCase = 30;
constexpr float kHeaderHeight = 140, kFooterHeight = 190;
constexpr float kCardHeight = 496, kCardGap = 20, kNarrowestCard = 400;
constexpr const char* kNapkins[] = {"pink", "mint", "yellow", "blue", "purple"};

Ref<UIShipFoodItem> BuildDishCard(Node grid, Ref<ScrollView> scroll) {
  // The count is read before the card is added, so the first dish gets pink, the second mint, and
  // the sixth pink again.
  const std::string napkin = kNapkins[grid->ChildCount() % std::size(kNapkins)];
  const Node card = grid.Image("Dish", "ui/card");
  const auto dish = card.Add<UIShipFoodItem>();
  const Node cloth = card.Image("Napkin", "delivery/napkin_" + napkin).Pin(Align::kTop, 0, -146).FillWidth(256, 18);
  const Node picture = cloth.Image("Picture").Fit(290, 272).At(14, 4).Plays(kit::Wiggling(1.2f));
  // Both fields come from the same node: one is for its picture, the other for its motion.
  dish->avatar = picture;
  dish->animAvatar = picture;
  dish->txtPrice = AddPrice(cloth.Image("Tag", "ui/pill").Size(164, 68).Pin(Align::kTopLeft, 72, -26).Angle(6), 38);
  dish->txtName = card.Label("Name", style::kSmall).Wrap(0, 0).Pin(Align::kBottom, 0, 176).FillWidth(84, 18);
  dish->txtName->lineSpacing = 0.85f;

  // This helper is used only while the card is being built, so it may capture by reference. The
  // press handler lives on, so it copies the dish and the change.
  const auto changes = [&](Node button, int change) {
    button.Get<UIButton>()->draggableRoot = scroll;
    return button.OnPress(dish, [dish, change] { dish->ChangeAmount(change); });
  };
  // Adding the first piece is the same change of +1 that the plus button makes.
  dish->btnAddToCart = changes(kit::Button(card, "Add", "blue", "Add", {270, 104}).Pin(Align::kBottom, 0, 76), 1);
  // It takes the very spot of the Add button and is made after it, so it covers that button when
  // both are shown.
  const Node field = card.Image("InOrder", "ui/well").Size(250, 84).Pin(Align::kBottom, 0, 76);
  dish->inCartField = field;
  dish->txtCount = field.Label("Count", style::kNumber.WithSize(60));
  changes(kit::RoundButton(field, "Minus", "red", "minus").At(-112, 0), -1);
  changes(kit::RoundButton(field, "Plus", "green", "plus").At(112, 0), 1);
  return dish;
}

// As many cards to a row as the screen's width has room for.
void FitMenu(LayoutGroup& grid) {
  // One gap is taken off here because a row of n cards has n + 1 gaps, counting both edges. For a
  // screen 1080 wide, room is 1080 - 96 - 20 = 964.
  const float room = Screen::Size().x - 2 * (kPhoneMargin + kPhoneCase) - kCardGap;
  // The fraction is dropped: 964 / 420 = 2.29 gives 2 columns. One column needs a screen at least
  // 536 wide, and the next line relies on having one.
  grid.columns = room / (kNarrowestCard + kCardGap);
  // The cards share out what is left: 964 / 2 - 20 = 462 each. Two cards and three gaps make 984,
  // the full width inside the case.
  grid.cellSize = {room / grid.columns - kCardGap, kCardHeight};
}

void BuildMenu(UIShipFood& app, Node page) {
  // One column of the narrowest cards is just a start; FitMenu replaces both the columns and the
  // size.
  const auto [view, grid] = kit::GridList(page, "Menu", 1, {kNarrowestCard, kCardHeight}, Vec2(kCardGap));
  const auto layout = grid.Get<LayoutGroup>();
  page.FitsScreen([layout](Node) { FitMenu(*layout); });
  layout->padding.top = 62;  // Clear of the header's frill.
  app.scroll = view.Fill().Shown();
  app.canvasOrderlist = view;
  app.foodGrid = grid;
  // The scroll view is captured here, so app.scroll has to be set before this line.
  app.shipFoodItemPrefab = [scroll = app.scroll](ObjectRef parent) { return BuildDishCard(parent, scroll); };
}

void BuildHeader(Ref<UIShipFood> app, Node display) {
  // It is 190 high around y = -95, so it starts at the display's top edge. It takes presses, so
  // that cards scrolled beneath it can't be tapped.
  display.Image("Frill", "delivery/header").Tiled().Pin(Align::kTop, 0, -95).FillWidth(190).CatchPresses();
  const Node header = display.Group("Header").Pin(Align::kTop, 0, -76).FillWidth(0);
  header.Image("Disc", "ui/circle_flat").Size(124, 124).Tint(style::kCream).Pin(Align::kLeft, 100, 0);
  header.Image("Icon", "ui/icon_delivery").Size(98, 98).Pin(Align::kLeft, 100, 2);
  header.Label("Title", style::kTitle.WithSize(74), "Food Delivery");
  app->btnClose =
      kit::RoundButton(header, "Close", "red", "close").Pin(Align::kRight, -92, 0).OnPress(app, &UIShipFood::Close);
}

void BuildOrderLine(Ref<UIShipFood> app, Node display) {
  // Pinned by its middle, so half the footer's height puts its lower edge on the display's.
  const Node line = display.Image("Order", "ui/white").Tint(style::kBlush).Pin(Align::kBottom, 0, kFooterHeight / 2);
  line.FillWidth(kFooterHeight).Image("Edge", "ui/white").Tint(style::kInk).Pin(Align::kTop, 0, 0).FillWidth(6);
  const Node count = line.Image("Count", "ui/pill").Size(208, 92).Pin(Align::kLeft, 170, 0);
  count.Image("Icon", "ui/icon_cart").Size(104, 104).Pin(Align::kLeft, 18, 6);
  app->txtTotal = count.Label("Number", style::kNumber).Fill(76, 6, 22, 0);
  app->txtCost = AddPrice(line.Image("Cost", "ui/pill").Size(240, 92).Pin(Align::kLeft, 406, 0), 54);

  // The button covers the note, and the paid mark takes the button's place.
  const Node end = line.Group("End").Pin(Align::kRight, -230, 0);
  app->txtNote = end.Label("Note", style::kCaption.WithSize(52));
  app->btnPurchase = kit::Button(end, "Pay", "green", "Pay", {380, 140})
                         .Plays(kit::Pulsing(1.05f))
                         .OnPress(app, &UIShipFood::OnPurchase);
  const Node paid = end.Image("Paid", "ui/card").Size(380, 130).Inactive();
  paid.Image("Check", "ui/icon_check").Size(96, 96).At(-104, 4);
  paid.Label("Text", style::kNumber.WithSize(66).WithColor(Color::Hex(0x55A04A)), "Paid!").At(46, 4);
  app->paymentSuccess = paid;
}

}  // namespace

void BuildDelivery(GameScene& scene) {
  const Node screen = scene.screens.Group("FoodDelivery").Fill().Hidden();
  const Ref<UIShipFood> app = scene.hub->shipFoodUI = screen.Add<UIShipFood>();
  app->canvas = screen;
  app->uiToToggle = scene.homeControls;
  app->requireFoodsTotal = kOrderSize;
  app->sfxShipperStart = Assets::Clip("shipper_start");
  app->sfxShipperArrive = Assets::Clip("shipper_arrive");
  app->sfxPurchaseComplete = Assets::Clip("purchase");
  // It fills the screen and takes presses, so that nothing behind the app reacts around the phone.
  screen.Image("Cloth", "delivery/backdrop").Tiled().Fill().Backdrop().CatchPresses();

  const Node phone =
      screen.Group("Phone").Fill(kPhoneMargin, style::kBannerHeight + 10, kPhoneMargin, style::kTopBarHeight);
  app->content = phone;
  // The inset of 30 and the phone's margin of 18 make up the 48 on each side that FitMenu takes
  // off; a different inset here must be carried over there.
  const Node display = phone.Image("Display", "ui/white").Tint(style::kCream).Fill(kPhoneCase);
  // The page starts 140 below the display's top, but the frill hangs down to 190 and covers 50 of
  // it. The menu's top padding of 62 leaves the first row 12 clear.
  const Node page = display.Group("Page").Fill(0, kFooterHeight, 0, kHeaderHeight);
  BuildMenu(*app, page);
  app->delivery = page.Group("Tracking").Fill().Inactive();
  // The map is built inside the tracking group, so the line above must come first. What it returns
  // is the courier that the app moves.
  app->shipper = BuildStreetMap(app->delivery);
  // The header and the order line come after the page, so the cards scroll under them.
  BuildHeader(app, display);
  BuildOrderLine(app, display);
  phone.Image("Case", "delivery/phone").Fill();
}

}  // namespace korva
