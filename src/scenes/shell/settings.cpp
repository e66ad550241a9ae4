// The settings panel, and the rating dialog that it leads to.
#include "game/core/global_controller.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_home.h"
#include "game/shell/ui_rate_us.h"
#include "game/shell/ui_settings.h"
#include "game/shell/ui_toggle_sprite_swap.h"
#include "scenes/game_scene.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/panels.h"

namespace korva {
namespace {

// Builds the settings panel with its three switches, and the dialog with five stars that its rate
// button leads to. BuildSettings uses scene.home and scene.btnSetting, so BuildHome and
// BuildTopBar have to run before it. The panel doesn't hold the rating dialog: it asks the hub for
// it, where BuildRateUs has stored it.
constexpr int kStars = 5;

Ref<UIToggleSpriteSwap> BuildSwitch(Node card, std::string name, std::string_view icon, float y) {
  const Node row = card.Image(name + "Row", "ui/well").Size(720, 140).At(0, y);
  row.Image("Icon", icon).Fit(104, 104).Pin(Align::kLeft, 84, 0);
  row.Label("Name", style::kNumber.WithSize(50), name).Aligned(Align::kLeft).Fill(164, 0, 240, 0);
  // The switch is built in its "on" look; both sprites are handed over below so that the component
  // can swap them.
  const auto toggle =
      row.Image(name, "ui/toggle_on").Pin(Align::kRight, -124, 0).CatchPresses().Add<UIToggleSpriteSwap>();
  toggle->spriteOn = Assets::Sprite("ui/toggle_on");
  toggle->spriteOff = Assets::Sprite("ui/toggle_off");
  return toggle;
}

}  // namespace

void BuildSettings(GameScene& scene) {
  const Node modal = kit::Modal(scene.popups, "SettingsPanel"),
             card = kit::BelowAd(kit::Card(modal, {860, 860}, "Settings"));
  const auto settings = modal.Add<UISettings>();
  settings->canvas = modal;
  scene.home->screensOver.push_back(settings->canvas);
  // The rows are 140 high and 158 apart, which leaves 18 between them.
  settings->tgSound = BuildSwitch(card, "Sound", "ui/icon_sound", 250);
  settings->tgBgm = BuildSwitch(card, "Music", "ui/icon_music", 92);
  settings->tgHaptic = BuildSwitch(card, "Vibration", "ui/icon_haptic", -66);

  kit::Button(card, "Rate", "blue", "Rate Us", {480, 144}, "ui/icon_star").At(0, -270).OnPress(settings, [settings] {
    // Read at each press, not when the panel is built. Once rated, the press only shows a notice
    // and the panel stays open.
    if (GlobalController::IsRated) return Hub().ShowNotice("Thank you for your rating!");
    // The panel closes first, so the rating dialog doesn't open on top of it.
    settings->Hide();
    Hub().ShowRateUs();
  });
  kit::CloseButton(card).OnPress(settings, &UISettings::Hide);
  Node(scene.btnSetting).OnPress(settings, &UISettings::Show);
}

void BuildRateUs(GameScene& scene) {
  const Node modal = kit::Modal(scene.popups, "RateUs"), card = kit::Card(modal, {880, 800}, "Rate Us");
  const auto rate = scene.hub->rateUI = modal.Add<UIRateUs>();
  rate->canvas = modal;
  rate->content = card;
  kit::CanvasSkeleton(card, "Streamer", "character", "Cute").At(0, 0).Scale(0.4f);
  // Made after the streamer but moved to the first place, so it lies behind her.
  card.Image("Ledge", "ui/well").Size(740, 330).At(0, -165)->SetSiblingIndex(0);
  rate->txtSay = card.Label("Message", style::kBody, "Enjoying Korva Nest?").At(0, -90).Size(700, 70);

  const Node row = card.Group("Stars").At(0, -220).Row(12);
  for (int rating = 1; rating <= kStars; ++rating) {
    const Node star = kit::PictureButton(row, "Star " + std::to_string(rating), "ui/icon_star_empty", {128, 128});
    // The rating is captured by value, as the loop goes on changing it. Ratings count from 1 and
    // the list from 0: the third star reports 3, and its lit picture is stars[2].
    star.OnPress(rate, [rate, rating] { rate->OnStarChosen(rating); });
    rate->stars.push_back(star.Face().Image("Lit", "ui/icon_star").Inactive());
  }
  // Leaving without a rating is not one, so the dialog can be opened again.
  kit::CloseButton(card).OnPress(rate, [rate] { CanvasGate::FadeOut(rate->canvas, 0.2f); });
}

}  // namespace korva
