// The sushi game's screen and its camera for photos. The kitchen is built anew for each game.
#include "engine/graphics/layers.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/scroll_view.h"
#include "game/cooking/snapshot_controller.h"
#include "game/cooking/sushi_roll_game.h"
#include "game/cooking/ui_ingredient_item.h"
#include "game/cooking/ui_sushi_roll.h"
#include "game/core/stage_controller.h"
#include "game/live/ui_request_dialog.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_button.h"
#include "game/shell/ui_progress.h"
#include "scenes/cooking/ingredient_row.h"
#include "scenes/cooking/sushi_kitchen.h"
#include "scenes/game_scene.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/panels.h"
#include "scenes/live/fan_cards.h"

namespace korva {
namespace {

constexpr int kSnapshotLayer = 8;
constexpr float kTrayTop = style::kBannerHeight + kIngredientRowSize.y + 48, kTabHeight = 76;

void BuildProgress(UISushiRoll& ui, Node screen) {
  const Node bar = kit::ProgressBar(screen, "Progress", {520, 56}, style::kGreen).Pin(Align::kTop, 24, -222);
  bar.Image("Icon", "ui/icon_sushi").Fit(96, 96).Pin(Align::kLeft, -6, 0);
  ui.progressFillBar = bar;
}

// The tray slides with the scroll view, so it lies in it, behind the rows.
void BuildList(UISushiRoll& ui, Node screen) {
  const Node group = screen.Group("Ingredients").Fill().Hidden();
  ui.foodGridCanvas = group;
  const auto [view, content] = kit::HorizontalList(group, "List", 22);
  view.Pin(Align::kBottom, 0, 0).Pivot(Align::kBottom).FillWidth(kTrayTop + kTabHeight);
  content.Get<LayoutGroup>()->padding = {30, kTabHeight + 36, 30, style::kBannerHeight + 12};

  const Node tray = view.Image("Tray", "kitchen/tray").Tiled().Pin(Align::kBottom, 0, kTrayTop).Pivot(Align::kTop);
  tray.FillWidth(tray->sizeDelta.y, -4)->SetSiblingIndex(0);
  const Node tab = tray.Image("Tab", "ui/pill").Size(260, 80).Pin(Align::kTopLeft, 168, 32);
  ui.txtLayer = tab.Label("Layer", style::kNumber.WithSize(40)).Fill(24, 4, 24, 0);
  ui.layerTitles = {"Wrap", "Rice", "Fillings", "Toppings"};

  ui.scrollRect = view;
  ui.scrollRect->onDrag.Add(&ui, &UISushiRoll::OnListItemDrag);
  ui.ingredientGrid = content;
  ui.ingredientItemPrefab = BuildIngredientRow;
}

void BuildDone(UISushiRoll& ui, Node screen) {
  const Node done = kit::Button(screen, "Done", "green", "Done", {380, 132}, "ui/glyph_check");
  done.Pin(Align::kBottom, 0, kTrayTop + 84).OnPress(&ui, &UISushiRoll::OnButtonDone).Inactive();
  // The whole button pops and is switched, so it takes the presses in place of its face.
  done.Face().Get<Image>()->raycastTarget = false;
  ui.btnDone = done.Add<Image>();
}

// It hides the kitchen, which goes at once when the live is started.
void BuildFinishedPlate(UISushiRoll& ui, Node screen) {
  const Node panel = screen.Group("FinishedPlate").Fill().Hidden();
  ui.canvasSushiComplete = panel;
  panel.Image("Backdrop", "kitchen/cloth").Tiled().Fill(-4).Backdrop().CatchPresses();

  const Node room = panel.Group("Room").Fill(0, style::kBannerHeight, 0, style::kRectangleAdBottom);
  ui.aura = kit::Rays(room, "Aura", 1400, kWhite).At(0, 30);
  ui.snapshot = room.Group("Photo").At(0, 40).Plays(kit::Bobbing(10, 2.4f)).Add<RawImage>();
  room.Image("Ribbon", "ui/ribbon")
      .Size(720, 130)
      .At(0, 420)
      .Label("Title", style::kTitle, "Ready to Serve!")
      .Fill(80, 18, 80, 0);

  const Node burst = kit::Sounding(kit::SparkleBurst(room, "Sparkles", 520), "fanfare").At(0, 40);
  kit::Twinkles(burst, "Twinkles", {900, 560});
  ui.eComplete = burst;

  const Node goLive = kit::Button(room, "GoLive", "pink", "Go Live", {540, 160}, "ui/glyph_record");
  goLive.At(0, -385).Plays(kit::Pulsing(1.04f)).OnPress(&ui, &UISushiRoll::StartLiveMukbang);
  // Any click spends it, so none may be taken for a drag: there is no other way on.
  const Ref<UIButton> once = goLive;
  once->IsOneTimeInteractable = true;
  once->maxPressThresholdX = once->maxPressThresholdY = std::numeric_limits<float>::max();
}

}  // namespace

void BuildSushiGame(GameScene& scene) {
  const Node screen = scene.screens.Group("SushiRoll").Fill().Hidden();
  scene.hub->sushiRollGame = screen;
  const auto ui = scene.stage->sushiGameUI = screen.Add<UISushiRoll>();
  ui->requestDialog = BuildRequestCard(screen).Pin(Align::kTop, 0, -380);
  for (const auto build : {BuildProgress, BuildList, BuildDone, BuildFinishedPlate}) build(*ui, screen);

  scene.stage->sushiGamePrefab = BuildSushiKitchen;

  Layers::SetName(kSnapshotLayer, SnapshotController::kLayerName);
  // The photos show the food at the size at which it was drawn.
  Object::Create("Snapshots")->Add<SnapshotController>()->scale = Vec3(1 / kWorktopScale);
}

}  // namespace korva
