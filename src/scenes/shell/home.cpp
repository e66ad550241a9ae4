// Home: the room, the live button, the menu, and the fan page's start button.
#include "engine/animator/animator.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "game/core/data_controller.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_home.h"
#include "scenes/game_scene.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/panels.h"
#include "scenes/shell/room.h"

namespace korva {
namespace {

// Builds the Home screen on top of the room and registers its parts with UIHome and the hub.
// BuildHome creates UIHome first, because the helpers below store their buttons in it and bind
// presses to it. The controls form two nested groups: the outer one holds the table things and the
// start button, the inner one the live button, the menu and the offers, so the inner can go while
// the outer stays. The live button and the things around it share one height, from LiveButtonY.
constexpr float kMenuY = style::kBannerHeight + 140, kLiveButtonY = kMenuY + 215;
// Above the banner, the live button stands at 355 as a rule and at 215 on the first day, 140
// lower.
constexpr float kFirstLiveButtonY = kMenuY + 75, kStartButtonY = style::kBannerHeight + 120;
constexpr int kRoomOrder = -100;

void SetUnlockDays(UIHome& home) {
  // The loop below writes by index and adds no entries, so the list must already reach the highest
  // of these screens when OnValidate returns. Screens that the loop doesn't name keep what
  // OnValidate left.
  home.OnValidate();
  for (auto [screen, day] : {std::pair{StageScreen::MiniMart, 2},
                             {StageScreen::DailyMission, 2},
                             {StageScreen::MiniGame, 2},
                             {StageScreen::Delivery, 3}}) {
    home.dayUnlockMenuButtons[static_cast<int>(screen)] = day;
  }
}

void BuildMenu(GameScene& scene, Node parent) {
  const Ref<UIHome> home = scene.home;
  const Node menu = parent.Group("Menu", {1020, 184}).Pin(Align::kBottom, 0, kMenuY).Row(28).Hidden();
  home->menu = menu;
  home->btnMinimart =
      kit::TileButton(menu, "Mart", "green", "ui/icon_mart", "Mart").Shown().OnPress(home, &UIHome::OnButtonMinimart);
  home->btnDelivery = kit::TileButton(menu, "Delivery", "orange", "ui/icon_delivery", "Delivery")
                          .Shown()
                          .OnPress(home, &UIHome::OnButtonDelivery);
  // Home keeps no reference to this tile, nor to Sushi Go and Decor; the hub gets only the notice
  // dots of Missions and Decor.
  const Node missions = kit::TileButton(menu, "Missions", "blue", "ui/icon_missions", "Missions")
                            .OnPress(home, &UIHome::OnButtonDailyMission);
  kit::TileButton(menu, "SushiGo", "yellow", "ui/icon_sushi_go", "Sushi Go").OnPress(home, &UIHome::OnButtonMinigame);
  const Node decor =
      kit::TileButton(menu, "Decor", "purple", "ui/icon_decor", "Decor").OnPress(home, &UIHome::OnButtonDecor);
  scene.hub->noticeMission = kit::NoticeDot(missions.Face());
  scene.hub->noticeDecor = kit::NoticeDot(decor.Face());
}

// They stand along the left edge, from the first mission on.
void BuildOffers(GameScene& scene, Node parent) {
  // Makes one tile and returns its button, for the caller to bind the press. The name serves as
  // node name and caption, and with "Place" added it names the holder, which carries position and
  // scale. Going down the edge the order is Bonus at 655, Spin at 440, Bag at 225.
  const auto offer = [&](std::string name, std::string_view hue, std::string_view icon, float y,
                         AnimatorControllerRef motion) {
    const Node place = parent.Group(name + "Place").Pin(Align::kLeft, 100, y).Scale(0.86f);
    const Node button = kit::TileButton(place, name, hue, icon, name);
    // The motion plays on the icon alone, so the tile that is pressed keeps still.
    button.Face().Child("Icon").Plays(std::move(motion));
    // The list gets the button, not its holder, in the order of the calls: Spin, Bag, Bonus.
    scene.home->buttonsUnlockedAfterMinimart.push_back(button);
    return button;
  };
  offer("Spin", "pink", "ui/icon_wheel", 440, kit::Swaying(7, 2.6f))
      .OnPress(scene.hub, &GameUIController::ShowLuckySpin);
  offer("Bag", "purple", "ui/icon_bag", 225, kit::Wiggling(3.2f))
      .OnPress(scene.hub, &GameUIController::ShowBlindBagConfirm);
  const Node bonus = offer("Bonus", "blue", "ui/icon_gift", 655, kit::Swaying(3, 3.4f));
  bonus.OnPress(scene.hub, &GameUIController::ShowBonusUI);
  bonus.Face().Image("Lock", "ui/icon_lock").Fit(72, 72).Pin(Align::kTopRight, -16, -16);
}

// Until the menu comes, the live button stands lower.
float LiveButtonY() {
  // The check of the tables builds the scene with no saved game.
  const bool isFirstDay = DataController::Instance() && SavedGame().DayIndex == 0;
  // The instance is tested first, so SavedGame() is not called without one, and the usual height
  // is used. The height is read while the scene is built, so a new day doesn't move a button that
  // already stands.
  return isFirstDay ? kFirstLiveButtonY : kLiveButtonY;
}

// Her things, in whatever room the buttons leave on the table.
void LayTable(Node parent) {
  const Node table = parent.Group("TableThings").Fill();
  // The same height that BuildLiveButton uses, so the phone and the tea stand on either side of
  // the button.
  const float y = LiveButtonY();
  table.Image("Phone", "decor/phone").Pin(Align::kBottom, -410, y - 16).Scale(0.88f);
  table.Image("Tea", "decor/tea_cup").Pin(Align::kBottom, 410, y - 22);
  table.Image("Steam", "decor/steam").Pin(Align::kBottom, 410, y + 66).Plays(kit::Bobbing(6, 2.4f));

  const Node setting = table.Image("Setting", "decor/place_setting").Scale(0.86f);
  table.FitsScreen([setting, y](Node) {
    // The reach is half of the live button's height of 168. Change the two together.
    constexpr float kButtonReach = 84, kRoomForSetting = 280;
    // The button is measured from the bottom of the screen and the table's edge from its centre,
    // so half the height is taken off. With y = 500 on a screen 2400 high, the button's top is at
    // 584 - 1200 = -616.
    const float buttonTop = y + kButtonReach - Screen::Size().y / 2;
    // In that example the gap is -240 + 616 = 376, so the setting is shown, with its middle at
    // -440. On a screen 2000 high the gap is only 176, and it is hidden.
    setting->SetActive(kTableEdgeY - buttonTop >= kRoomForSetting);
    setting.At(0, (kTableEdgeY + buttonTop) / 2 - 12);
  });
}

void BuildLiveButton(GameScene& scene, Node parent) {
  const Node button = kit::Button(parent, "GoLive", "pink", "Go Live", {540, 168}, "ui/glyph_record")
                          .Pin(Align::kBottom, 0, LiveButtonY())
                          .Shown();
  button.Face().Child("Icon").Size(72, 72).At(100, 10).Plays(kit::Pulsing(1.15f));
  scene.home->btnLive = button.OnPress(scene.home, &UIHome::ShowSushiLivestream);
}

void BuildStartButton(UIHome& home, Node parent) {
  const Node button = kit::Button(parent, "Start", "grey", "Start", {480, 160}).Pin(Align::kBottom, 0, kStartButtonY);
  button.OnPress(&home, &UIHome::StartSushiGame);
  home.btnStartImage = button.Face();
  home.txtBtnStartText = button.Caption();
  home.btnStartAnim = button.Plays(kit::Pulsing(1.08f, 0.8f));
  // Both lists go from disabled to ready: grey with the disabled font at index 0, green with the
  // title font at index 1. The button is built grey, to match index 0.
  home.btnStartSprites = {Assets::Sprite("ui/button_grey"), Assets::Sprite("ui/button_green")};
  home.btnStartFonts = {style::kDisabled.WithSize(76), style::kTitle.WithSize(76)};
}

}  // namespace

void BuildHome(GameScene& scene) {
  // The room stays behind every stage, so the live is streamed from it too.
  const Node backdrop = kit::RootCanvas(ObjectRef(&World::SceneRoot()), "Room", scene.gameCamera, kRoomOrder);
  scene.hub->canvasScalers.push_back(backdrop);
  const Room room = BuildRoom(backdrop);

  const Node screen = scene.screens.Group("Home").Fill().Hidden();
  // The scene and the hub share this one object. BuildConfirmPopups and BuildSettings write to
  // scene.home, so they have to run after this line.
  const Ref<UIHome> home = scene.home = scene.hub->homeUI = screen.Add<UIHome>();
  home->canvas = screen;
  home->decorWall = room.wall;
  home->decorTable = room.table;
  home->decorFood = room.ornament;
  home->sfxMessage = Assets::Clip("message");
  home->minimartSprite = Assets::Sprite("ui/icon_mart");
  SetUnlockDays(*home);

  // The ornament and her place are Home's own: the show needs the table for its food.
  room.ornament->SetParent(screen, false);
  // The ornament was built under the room's canvas, so it is given the layer of the screen that it
  // now belongs to.
  room.ornament->layer = screen->layer;
  room.characterPlace->SetParent(screen, false);
  room.characterPlace->layer = screen->layer;
  home->characterPlace = room.characterPlace;

  // Two levels, since places hide the controls whether or not the fan page has.
  const Node controls = screen.Group("Controls").Fill();
  LayTable(controls);
  const Node buttons = controls.Group("Buttons").Fill();
  scene.homeControls.push_back(controls);
  // Only the inner group is listed, so the table things and the start button remain on the fan
  // page.
  home->uiToTurnOffOnFanPage = {buttons};
  BuildOffers(scene, buttons);
  BuildLiveButton(scene, buttons);
  BuildMenu(scene, buttons);
  // It goes into the outer group, or it would vanish together with the buttons on the fan page.
  BuildStartButton(*home, controls);
  scene.hub->uiToToggles.push_back(controls);
}

}  // namespace korva
