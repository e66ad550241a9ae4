// The new-day screen: daybreak over the town, the day's number and bar, and the ingredients that it brings.
#include "engine/ui/scroll_view.h"
#include "game/cooking/ui_ingredient_item.h"
#include "game/rewards/day_up_ui.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_button.h"
#include "game/shell/ui_progress.h"
#include "scenes/game_scene.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/panels.h"

namespace korva {
namespace {

void BuildScenery(Node screen) {
  screen.Image("Sky", "daily/sky").Fill(-8).Backdrop().CatchPresses();
  // Centred and 3240 wide, the strip reaches 1620 to either side of the middle, so it covers the
  // bottom of any screen up to that width.
  screen.Image("Town", "daily/town").Tiled().Size(3 * 1080, 620).Pivot(Align::kBottom).Pin(Align::kBottom, 0, -4);
  // Places a cloud by an anchor and an offset from it, so the clouds keep to their edges on
  // screens of other shapes. Their periods differ, from 4.2 to 5.6 seconds, which keeps them from
  // bobbing in step.
  const auto cloud = [&](Vec2 anchor, float x, float y, float scale, float period) {
    screen.Image("Cloud", "daily/cloud").Pin(anchor, x, y).Scale(scale).Plays(kit::Bobbing(18, period));
  };
  cloud(Align::kTopLeft, 110, -210, 1, 5);
  cloud(Align::kTopRight, -90, -400, 0.8f, 4.2f);
  cloud(Align::kLeft, 30, 270, 0.7f, 4.6f);
  cloud(Align::kRight, -20, 60, 0.9f, 5.6f);
  screen.Image("Birds", "daily/birds").Pin(Align::kTopRight, -190, -150).Plays(kit::Bobbing(14, 2.2f));
}

// Aura, moon and badge share the centre of Place and are made from back to front, so the sun comes
// over the moon. The aura and the badge are handed to the screen's component as whole groups; the
// moon is not.
void BuildSunrise(DayUpUI& ui, Node parent) {
  const Node sunrise = parent.Group("Sunrise", {900, 840}), sky = sunrise.Group("Place").At(0, 210);
  ui.aura = sky.Group("Aura");
  kit::Rays(ui.aura, "Rays", 1300, Color::Hex(0xFFFBDC));
  Node(ui.aura).Image("Glow", "ui/fx_glow").Size(820, 820).Tint(Color::Hex(0xFFF0A8));
  sky.Image("Moon", "daily/moon");
  ui.newDay = sky.Group("Badge");
  // The pulse is on the sun and not on the badge, so the ribbon keeps still and the badge's own
  // scale stays free.
  Node(ui.newDay).Image("Sun", "rewards/new_day_sun").Plays(kit::Pulsing(1.05f, 2));
  Node(ui.newDay)
      .Image("Ribbon", "ui/ribbon")
      .Size(580, 130)
      .At(0, -200)
      .Label("Title", style::kTitle, "New Day!")
      .Fill(80, 18, 80, 0);
  // Number and bar hang on the sunrise and not on Place, so moving or scaling Place leaves them
  // where they are.
  ui.txtDay = sunrise.Label("Day", style::kHeadline.WithSize(132)).At(0, -140);
  ui.progress = kit::ProgressBar(sunrise, "Progress", {620, 70}).At(0, -275);
}

// Makes one row under the given parent. It is called through ingredientItemPrefab, so its
// signature has to fit that field.
Ref<UIIngredientItem> BuildUnlockedRow(ObjectRef parent) {
  const Node row = kit::PictureButton(parent, "Ingredient", "ui/card", {760, 176}), face = row.Face();
  const auto item = row.Add<UIIngredientItem>();
  item->buttonScript = row;
  // The row is built as a button because the item has a field for one, but no press is bound here,
  // so its sound and the scaling of its picture are turned off.
  item->buttonScript->soundOn = item->buttonScript->willScaleAvatarOnInteraction = false;
  const Node plate = face.Image("Plate", "ui/circle_flat").Size(138, 138).Tint(style::kBlush).Pin(Align::kLeft, 104, 4);
  item->avatar = plate.Image("Picture").Fit(150, 150).Plays(kit::Swaying(4, 2.4f));
  item->txtName = face.Label("Name", style::kNumber).Fill(210, 8, 120, 0).Aligned(Align::kLeft);
  // An empty group: the item has something to switch for its lock, and nothing is drawn.
  item->lockField = face.Group("Lock");
  face.Image("Star", "ui/icon_star").Fit(76, 76).Pin(Align::kRight, -72, 6);
  return item;
}

// Builds the heading and a list that is still empty. The component gets the view, the content and
// the function that makes a row.
void BuildIngredientList(DayUpUI& ui, Node parent) {
  const Node unlocked = parent.Group("Unlocked", {860, 0}).Shown().Column(0);
  // Height comes from what the column holds, which is why it is given as 0 above.
  unlocked.Get<LayoutGroup>()->fitsHeight = true;
  ui.canvasUnlockedList = unlocked;
  unlocked.Group("Heading").Label("Text", style::kTitle.WithSize(54), "New ingredients").At(0, 34);
  const kit::List list = kit::VerticalList(unlocked, "List", 14);
  // The view too starts with no height, so the list takes up no room until it is given one.
  ui.scrollRect = list.view.Size(860, 0);
  ui.ingredientGrid = list.content;
  // A function stands in for a prefab, so no sample row has to be kept in the scene.
  ui.ingredientItemPrefab = BuildUnlockedRow;
}

}  // namespace

void BuildNewDay(GameScene& scene) {
  // Over the top bar, which has the new day's number already.
  const Node screen = scene.popups.Group("NewDay").Fill().Hidden();
  const Ref<DayUpUI> ui = scene.hub->dayUp = screen.Add<DayUpUI>();
  ui->canvas = screen;
  BuildScenery(screen);

  // Without ingredients the list has no height, and the sunrise comes down to the middle.
  const Node column = screen.Group("Column").At(0, 125).Column(0);
  // The column stacks its children in the order they are made, so the sunrise has to come before
  // the list.
  BuildSunrise(*ui, column);
  BuildIngredientList(*ui, column);
  // Measured from the banner's height: with the button's middle 120 above it and half its height
  // 78, a gap of 42 stays between the two.
  ui->btnDone = kit::Button(screen, "Done", "pink", "Let's Go!", {500, 156})
                    .Pin(Align::kBottom, 0, style::kBannerHeight + 120)
                    .OnPress(ui, &DayUpUI::Hide);
  ui->eConfetti = kit::Sounding(kit::Confetti(screen, "Confetti"), "fanfare");
}

}  // namespace korva
