// The mini mart: shelves under an awning, with the cart on the floor before them.
#include "engine/ui/scroll_view.h"
#include "game/core/food_data_controller.h"
#include "game/shell/game_ui_controller.h"
#include "game/shopping/ui_mini_mart.h"
#include "scenes/game_scene.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/panels.h"
#include "scenes/shopping/mart_parts.h"
#include "scenes/shopping/price.h"

namespace korva {
namespace {

constexpr int kCartSize = 4;
// The floor's height and also the lower margin of the shelves, so that the shelves end where the
// floor begins.
constexpr float kFloorHeight = style::kBannerHeight + 300;
constexpr float kAwningHeight = 330, kAwningDrop = 270;  // It hangs this far below the top of the screen.

// The food that a mission asks for hops on its shelf.
AnimatorControllerRef Hopping() {
  // Every track ends on the value it starts with, so the loop has no jump. The food crouches to
  // 0.88 at 0.1, stretches to 1.1 on its way up, peaks at 44 at 0.32, lands at 0.52 and gives a
  // little at 0.58. Nothing moves between 0.72 and the last key at 0.9, which is the rest between
  // two hops.
  return MakeController({AnimatorState("Hop")
                             .Loop()
                             .Y({{0, 0}, {0.12f, 0}, {0.32f, 44}, {0.52f, 0}, {0.9f, 0}})
                             .ScaleY({{0, 1}, {0.1f, 0.88f}, {0.24f, 1.1f}, {0.5f, 1}, {0.58f, 0.92f}, {0.72f, 1}})
                             .Angle({{0, 0}, {0.14f, 0}, {0.26f, 7}, {0.4f, -7}, {0.52f, 0}})});
}

// The content hangs from the top with no height of its own, and BuildAisles sets the height once
// it has placed the aisles. The foods must be numbered and named by then.
void BuildShelves(GameScene& scene, UIMiniMart& mart, Node view) {
  const Node shelves = view.Group("Shelves").Fill(0, kFloorHeight, 0, style::kTopBarHeight);
  const Node content = shelves.Group("Content").Pivot(Align::kTop).Pin(Align::kTop, 0, 0).FillWidth(0);
  mart.Scroll = shelves.Add<ScrollView>();
  mart.Scroll->content = content;
  BuildAisles(content, scene.foods);
}

void BuildAwning(UIMiniMart& mart, Node view) {
  // The centre is at 165 - 270 = -105, so the cloth runs from 60 above the screen's top to 270
  // below it. It comes after the shelves and catches presses, so that goods scrolled beneath it
  // can't be tapped through it.
  view.Image("Awning", "mart/awning")
      .Tiled()
      .Pin(Align::kTop, 0, kAwningHeight / 2 - kAwningDrop)
      .FillWidth(kAwningHeight)
      .CatchPresses();
  view.Image("Sign", "mart/sign").Pin(Align::kTop, 0, -200).Scale(0.88f);

  const Node note = view.Image("MissionNote", "ui/card").Size(176, 196).Pin(Align::kTopRight, -112, -246);
  // The mart gets the whole note as well as the icon on it. The icon has no picture yet, only the
  // box of 140 by 150 that it has to fit.
  mart.taskDialog = note.Plays(kit::Swaying(4, 2.4f));
  mart.taskGoalIcon = note.Image("Goal").Fit(140, 150).At(0, 6);
  note.Image("Badge", "ui/icon_missions").Size(84, 84).Pin(Align::kTopLeft, 4, -6).Angle(10);
}

// The mart gets the whole cart, so a change to its scale takes along the button, the goods and the
// count.
void BuildCart(Ref<UIMiniMart> mart, Node floor) {
  // It is squashed about its wheels.
  const Node cart = floor.Group("Cart").Pin(Align::kBottom, -215, style::kBannerHeight + 6);
  const Node button = kit::PictureButton(cart, "TakeOut", {}, {500, 290}).At(20, 150);
  button.OnPress(mart, &UIMiniMart::OnTapCart);
  mart->Cart = cart;
  cart.Image("Back", "mart/cart_back").At(0, 182);
  // The goods' place is added between the cart's back and its front, so that goods put there seem
  // to lie inside. Keep these three in this order.
  mart->CartItemPlaceholder = cart.Group("Goods").At(20, 192);
  const Node front = cart.Image("Front", "mart/cart_front").At(0, 182);
  const Node count = front.Image("Count", "ui/pill").Size(180, 92).At(-26, -2);
  mart->txtCount = count.Label("Number", style::kNumber).At(0, 3);
  front.Image("Minus", "ui/round_red").Size(92, 92).At(122, -2).Image("Glyph", "ui/glyph_minus").At(0, 4).Scale(0.75f);
}

void BuildFloor(Ref<UIMiniMart> mart, Node view) {
  const Node floor = view.Image("Floor", "mart/floor").Tiled().Pivot(Align::kBottom).Pin(Align::kBottom, 0, 0);
  // The skirting is a child of the floor and follows its upper edge if kFloorHeight changes.
  floor.FillWidth(kFloorHeight).Image("Skirting", "mart/skirting").Tiled().Pin(Align::kTop, 0, -8).FillWidth(56);
  BuildCart(mart, floor);

  const Node side = floor.Group("Side").Pin(Align::kBottom, 305, style::kBannerHeight);
  mart->txtPriceCart = AddPrice(side.Image("Total", "ui/pill").Size(270, 88).At(0, 218), 54);
  side.Label("Hint", style::kCaption.WithSize(42), "Fill your cart!").At(0, 92);
  mart->btnNext = kit::Button(side, "Next", "green", "Next", {380, 146})
                      .At(0, 88)
                      .Plays(kit::Pulsing(1.05f))
                      .OnPress(mart, &UIMiniMart::OnProceedToPayment);
}

}  // namespace

// Later parts cover earlier ones: the desk covers the shop, the exit button lies over both, and
// the shop front, with its cover, over everything.
void BuildMiniMart(GameScene& scene) {
  const Node screen = scene.screens.Group("MiniMart").Fill().Hidden();
  // One component, shared by the food controller, the hub and this function. It is registered
  // before anything is built, since the shelves and the buttons refer to it.
  const Ref<UIMiniMart> mart = scene.foods->minimart = scene.hub->miniMartUI = screen.Add<UIMiniMart>();
  mart->canvas = screen;
  mart->uiToToggles = scene.homeControls;
  mart->requiredTotal = kCartSize;
  mart->TaskItemAnim = Hopping();
  mart->sfxItemPick = Assets::Clip("item_pick");
  screen.Image("Wall", "mart/wall").Tiled().Fill().Backdrop().CatchPresses();

  // The shelves are named after their foods, so those are numbered and named first.
  scene.foods->updateFoods = true;
  // BuildGoods also reads each food's picture and IsAds while it builds the shelves, a second
  // reason for this order.
  World::Validate(scene.foods);
  const Node view = screen.Group("Shop").Fill().Inactive();
  mart->mart = view;
  BuildShelves(scene, *mart, view);
  BuildAwning(*mart, view);
  BuildFloor(mart, view);
  mart->refreshItem = true;
  // By now the shelves, the cart and their labels are in place. The desk, the exit button and the
  // doors are not, so nothing that runs here may count on them.
  World::Validate(mart);

  BuildCheckoutDesk(mart, screen);
  mart->btnExit = kit::ScreenCloseButton(screen).OnPress(mart, &UIMiniMart::OnExitTap);
  mart->btnExit->name = "Exit";
  BuildShopFront(mart, screen);
}

}  // namespace korva
