// The five dialogs that ask one question.
#include "game/shell/confirm_popup.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_home.h"
#include "scenes/game_scene.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/panels.h"

namespace korva {
namespace {

// Builds five dialogs from one template and hands them to the code that opens them: four to the
// hub, one to Home. A Look holds what differs between them, and BuildConfirmPopup turns it into a
// card with a picture or an icon, a message, one confirm button and a close button. Home must
// exist by then, because the last dialog is stored on it.
struct Look {
  std::string name;
  std::string_view title;
  std::string_view picture;  // Without one, the dialog shows the icon that it is set up with.
  std::string_view hue = "green";
  std::string_view buttonIcon;
};

Ref<ConfirmPopup> BuildConfirmPopup(Node parent, const Look& look) {
  auto [popup, card] = kit::Dialog<ConfirmPopup>(parent, look.name, {860, 800}, look.title);
  kit::BelowAd(card);
  // Added after the card's own parts, the rays are moved to the first place among its children to
  // lie behind them.
  kit::Rays(card, "Rays", 440, style::kYellow.WithAlpha(0.55f)).At(0, 175)->SetSiblingIndex(0);
  const Node stand = card.Group("Stand").At(0, 170).Plays(kit::Bobbing(10));
  // Only this branch sets the popup's icon, for ConfirmPopup and MartUnlockedPopup; the other
  // three keep their fixed picture.
  if (look.picture.empty()) {
    popup->icon = stand.Image("Icon").Scale(1.45f);
  } else {
    stand.Image("Picture", look.picture).Fit(230, 230);
  }
  popup->txtConfirm = card.Label("Message", style::kBody).At(0, -55).Wrap(720, 190);
  const Node button = kit::Button(card, "Confirm", look.hue, "", {460, 150}, look.buttonIcon).At(0, -255);
  // The caption starts empty and is handed to the popup, as the message is.
  popup->txtBtnConfirm = button.OnPress(popup, &ConfirmPopup::OnConfirm).Caption();
  kit::CloseButton(card).OnPress(popup, &ConfirmPopup::Hide);
  return popup;
}

}  // namespace

void BuildConfirmPopups(GameScene& scene) {
  GameUIController& hub = *scene.hub;
  hub.confirmPopup =
      BuildConfirmPopup(scene.popups, {.name = "ConfirmPopup", .title = "Something New", .buttonIcon = "ui/coin"});
  hub.martExitConfirmPopup = BuildConfirmPopup(scene.popups, {"MartExitPopup", "So Soon?", "ui/icon_cart", "red"});
  // Left-out fields keep their defaults: this one gets a green button without an icon.
  hub.coinNoticePopup = BuildConfirmPopup(scene.popups, {"CoinNoticePopup", "Oops!", "ui/coins_3"});
  hub.blindBagConfirm =
      BuildConfirmPopup(scene.popups, {"BagPopup", "Mystery Bag", "ui/icon_bag", "yellow", "ui/icon_video"});
  scene.home->unlockedMinimartPopup =
      BuildConfirmPopup(scene.popups, {.name = "MartUnlockedPopup", .title = "Good News"});
}

}  // namespace korva
