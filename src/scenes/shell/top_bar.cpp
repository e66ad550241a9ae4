// The top bar: the coin counter, the day, and the settings button.
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_button.h"
#include "game/shell/ui_progress.h"
#include "scenes/game_scene.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/panels.h"

namespace korva {
namespace {

using style::kTopBarY;

// Builds the bar at the top and splits it by what may be hidden. The coin counter hangs on the bar
// itself; the day and the settings button are in a group that is also listed among Home's
// controls, so they can go while the coins stay. The buttons for coins and settings are kept in
// the scene for other builders, and the settings button gets its action only in BuildSettings.
void BuildCoinCounter(GameScene& scene, Node bar) {
  const Ref<GameUIController> hub = scene.hub;
  // A rim, so that it stands out on awnings and wallpaper alike.
  const Node rim = bar.Group("Rim").Pin(Align::kTopLeft, 0, kTopBarY);
  // The rim's shapes repeat the counter's, slightly larger: 96 high behind a field of 84, and 114
  // behind a coin of 104.
  rim.Image("Field", "ui/pill_flat").Size(260, 96).At(200, 0);
  rim.Image("Coin", "ui/circle_flat").Size(114, 114).At(70, 0);
  rim.Image("Plus", "ui/circle_flat").Size(100, 100).At(320, 0);
  // It is 300 wide around x = 208, so its left edge is at 58. The coin, 12 further in, is centred
  // at 70, the same as its rim; move them together.
  const Node field = kit::PictureButton(bar, "Coins", "ui/pill", {300, 84}).Pin(Align::kTopLeft, 208, kTopBarY);
  // The field does the same as the plus button, which makes the whole counter one target.
  scene.buttonCoinField = field.OnPress(hub, &GameUIController::OnButtonCoinPlus);
  hub->txtCoin = field.Face().Label("Count", style::kNumber, "0").Fill(68, 0, 86, 0);
  hub->coinEndIcon = field.Face().Image("Coin", "ui/coin").Size(104, 104).Pin(Align::kLeft, 12, 0);
  scene.btnCoinPlus = kit::RoundButton(bar, "CoinPlus", "green", "plus")
                          .Pin(Align::kTopLeft, 320, kTopBarY)
                          .OnPress(hub, &GameUIController::OnButtonCoinPlus);
  Node(scene.btnCoinPlus).Face().Scale(0.78f).Get<Image>()->raycastPadding = Vec2(16);
}

}  // namespace

void BuildTopBar(GameScene& scene) {
  const Ref<GameUIController> hub = scene.hub;
  const Node bar = scene.topBar.Group("Bar").Fill().Shown();
  hub->topCanvas = bar;
  hub->uiToToggles.push_back(bar);
  BuildCoinCounter(scene, bar);

  const Node extras = bar.Group("Extras").Fill();
  // The delivery app takes this list as what it toggles, and the coin counter is not in it.
  scene.homeControls.push_back(extras);
  const Node day = kit::ProgressBar(extras, "Day", {400, 84}).Pin(Align::kTop, 90, kTopBarY);
  day.Get<Image>()->sprite = Assets::Sprite("ui/pill");
  day.Child("Fill").Get<Image>()->patternScale = 1.4f;  // As round as the pill.
  hub->dayProgress = day.Get<UIProgress>()->fill;
  hub->txtDay = day.Label("Number", style::kNumber.WithSize(50)).Fill(30, 0, 30, 0);
  scene.btnSetting = kit::RoundButton(extras, "Settings", "purple", "gear").Pin(Align::kTopRight, -76, kTopBarY - 4);

  // Its parent is the layer, not the bar: the bar is in uiToToggles, and a button inside it would
  // be hidden along with it.
  hub->btnToggleUI = kit::RoundButton(scene.topBar, "ToggleUI", "blue", "eye")
                         .Pin(Align::kBottomRight, -70, 68)
                         .OnPress(hub, &GameUIController::ToggleUI);
}

}  // namespace korva
