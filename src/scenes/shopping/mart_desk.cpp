// The checkout desk: the clerk and the till at the back, the scanner in the middle, and the goods on the belt in front.
#include "engine/physics/box_collider_2d.h"
#include "engine/scene/screen.h"
#include "game/shopping/checkout_scanner.h"
#include "game/shopping/ui_check_item.h"
#include "game/shopping/ui_mini_mart.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/panels.h"
#include "scenes/shopping/mart_parts.h"
#include "scenes/shopping/price.h"

namespace korva {
namespace {

// Heights from the middle of the screen.
constexpr float kCounterBack = 110, kScannerY = -180, kBeltY = -610, kCounterFront = -810;
// Kept free at both ends of the belt. A screen 1080 wide leaves 1080 - 2 * 130 = 820 for the
// goods.
constexpr float kBeltMargin = 130;
constexpr float kTallScreen = 2250;  // From here on there is room for more on the wall.
constexpr float kPaperWidth = 516;   // Between the receipt's margins.

// A strip of a tile over the screen's width, which hangs from `top`.
Node Strip(Node desk, std::string name, std::string_view tile, float top, float height) {
  // With the pivot at the top, `top` is the upper edge, and the strip covers everything from there
  // down to `top - height`.
  return desk.Image(std::move(name), tile).Tiled().Pivot(Align::kTop).At(0, top).FillWidth(height);
}

// Built before the counter, so that the counter covers whatever of the clerk reaches below its
// back edge.
void BuildBackWall(Node desk) {
  desk.Image("Bunting", "mart/bunting").Tiled().Pin(Align::kTop, 0, -190).FillWidth(130);
  desk.Image("Sign", "mart/sign").Pin(Align::kTop, 120, -74).Scale(0.76f);
  desk.Image("WallShelf", "mart/wall_shelf").At(210, 570);
  const Node clock = desk.Image("Clock", "mart/clock").At(-300, 790);
  const Node posters = desk.Image("Posters", "mart/posters").At(200, 830);
  // The nodes are captured by copy, since the callback must not refer to locals of this function.
  // A height of exactly 2250 already shows both, and 2249 hides both.
  desk.FitsScreen([clock, posters](Node) {
    for (const Node& each : {clock, posters}) each->SetActive(Screen::Size().y >= kTallScreen);
  });
  desk.Image("Body", "mart/clerk_body").At(-325, kCounterBack + 96);
  // The pivot sits a tenth of the way up the picture, so the head sways about its neck and not
  // about its middle.
  desk.Image("Head", "mart/clerk_head").Pivot({0.5f, 0.1f}).At(-325, kCounterBack + 172).Plays(kit::Swaying(3, 3));
}

void BuildCounter(Node desk) {
  // The height is 110 - (-810) = 920, so the counter ends at kCounterFront. The front starts 6
  // higher, at -804, and the overlap leaves no seam.
  Strip(desk, "Counter", "mart/counter", kCounterBack, kCounterBack - kCounterFront);
  Strip(desk, "BackEdge", "mart/skirting", kCounterBack + 10, 56);
  Strip(desk, "Front", "mart/counter_front", kCounterFront + 6, 480);
  // The belt is centred on kBeltY: it runs from -420 down to -800, just short of the front's upper
  // edge. Change its height and the 190 together.
  Strip(desk, "Belt", "mart/belt", kBeltY + 190, 380);
  for (const float x : {-425.f, -225.f}) desk.Image("Paw", "mart/clerk_paw").At(x, kCounterBack - 4);
  desk.Image("Sweets", "mart/sweets_jar").At(-425, kScannerY + 10);
  desk.Image("Bag", "mart/bag").At(425, kScannerY + 10);
}

// The paper comes out of the till, and grows upwards with its rows.
void BuildTill(UIMiniMart& mart, Node desk) {
  const Node till = desk.Group("Till").At(200, kCounterBack + 20);
  const Node paper = till.Image("Receipt", "mart/receipt").Pivot(Align::kBottom).At(0, 100).Column(0);
  // The layout takes its height from its rows. As the pivot is at the foot, added height goes
  // upwards, and the foot stays in the till.
  paper.Get<LayoutGroup>()->fitsHeight = true;
  paper.Get<LayoutGroup>()->padding = {.top = 34, .bottom = 16};
  // Added after the paper and so drawn over it, which makes the receipt seem to come out of the
  // till.
  till.Image("Body", "mart/till");

  const auto rule = [&] { paper.Image("Rule", "mart/dashes").Tiled().Size(520, 8); };
  paper.Label("Heading", style::kNumber.WithSize(42).WithColor(style::kPink), "Thank you!").Size(kPaperWidth, 60);
  rule();
  // It starts with no height and grows with its own rows. The paper around it grows in turn, and
  // the total stays below the last row.
  const Node rows = paper.Group("Rows", {kPaperWidth, 0}).Column(0);
  rows.Get<LayoutGroup>()->fitsHeight = true;
  const Node row = rows.Group("Template", {kPaperWidth, 76}).Inactive();
  mart.checkItem = row.Add<UICheckItem>();
  // The right margin of 84 is room for the price, which leaves the name 516 - 84 = 432 before it
  // wraps. The price's label spans the whole row, so a price wider than 84 would run into the
  // name.
  const Node name = row.Label("Name", style::kSmall.WithSize(33)).Wrap(0, 0).Fill(0, -4, 84, -4).Aligned(Align::kLeft);
  mart.checkItem->txtName = name;
  mart.checkItem->txtName->lineSpacing = 0.85f;
  mart.checkItem->txtPrice = row.Label("Price", style::kNumber.WithSize(38)).Fill().Aligned(Align::kRight);

  const Node total = paper.Group("Total", {kPaperWidth, 72});
  total.Label("Caption", style::kNumber.WithSize(46), "Total").Fill().Aligned(Align::kLeft);
  // The sum's plate is 200 wide with its centre 82 from the right, so it sticks out by 18.
  // AddPrice keeps 1.3 * 0.3 * 48 = 18.7 free at that end, which brings the figures back in line
  // with the prices above.
  mart.txtPriceCheck = AddPrice(total.Group("Sum", {200, 72}).Pin(Align::kRight, -82, 0), 48).Aligned(Align::kRight);
}

void BuildScanner(Ref<UIMiniMart> mart, Node desk) {
  const Node body = desk.Image("Scanner", "mart/scanner").At(0, kScannerY);
  // The mart and the scanner refer to each other, so both links are set here.
  const auto scanner = mart->scanner = body.Add<CheckoutScanner>();
  scanner->mart = mart;
  // The dark lamp comes first and the lit one second. The lamp's picture below starts as the
  // first, so the list has to be filled before it.
  scanner->iconSprites = {Assets::Sprite("mart/lamp_off"), Assets::Sprite("mart/lamp_on")};
  scanner->icon = body.Image("Lamp", scanner->iconSprites[0]).At(-228, -110);
  scanner->bar = body.Image("LightBar", "mart/light_bar").At(0, -40).Plays(kit::Bobbing(140, 1.1f));
  body.Label("Hint", style::kCaption.WithSize(38), "Drag here to scan").At(0, -108);

  // It starts at the glass, clear of the goods on the belt, and reaches far behind it to catch the quickest flick.
  const auto area = body.Add<BoxCollider2D>();
  area->size = {520, 760};
  // The area reaches from 310 - 380 = -70 to 690 about the scanner, which is -250 to 510 on the
  // desk. Its lower edge is thus 170 above the belt's upper one. A change to kScannerY or kBeltY
  // changes that gap.
  area->offset = {0, 310};
}

// The panel lies over the belt and starts hidden. The mart gets it as purchaseConfirmCanvas.
void BuildPayPanel(Ref<UIMiniMart> mart, Node desk) {
  const Node panel = desk.Group("PayPanel").At(0, kBeltY + 16).Hidden();
  mart->purchaseConfirmCanvas = panel;
  const Node card = kit::Card(panel, {940, 330}, "All scanned!");
  const Node total = card.Image("Total", "ui/well").Size(340, 130).At(-225, -22);
  mart->txtTotalPrice = AddPrice(total, 76);
  kit::Button(card, "Pay", "green", "Pay", {400, 156})
      .At(200, -22)
      .Plays(kit::Pulsing(1.05f))
      .OnPress(mart, &UIMiniMart::OnPurchaseComplete);
}

}  // namespace

// Parts are added from back to front, as later ones cover earlier ones. The desk itself starts
// inactive, and the mart holds it as checkoutCounter.
void BuildCheckoutDesk(Ref<UIMiniMart> mart, Node screen) {
  const Node desk = screen.Group("Desk").Fill().Inactive();
  mart->checkoutCounter = desk;
  mart->sfxScanItem = Assets::Clip("scan");
  mart->sfxPurchase = Assets::Clip("purchase");
  BuildBackWall(desk);
  BuildCounter(desk);
  BuildTill(*mart, desk);
  BuildScanner(mart, desk);
  mart->scanPlace = desk.Group("ScanPlace").At(0, kBeltY - 100);
  // The width depends on the screen, so it is worked out in the callback and not once here. It is
  // divided by kPixelsPerUnit because the range is in world units, unlike the positions around it.
  desk.FitsScreen([mart](Node) {
    mart->scanPlaceRange = {(Screen::Size().x - 2 * kBeltMargin) / kPixelsPerUnit, 0.5f};
  });
  // Added last, so that it covers the belt and whatever lies in ScanPlace.
  BuildPayPanel(mart, desk);
}

}  // namespace korva
