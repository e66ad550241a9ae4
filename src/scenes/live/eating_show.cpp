// The two live screens: the fan page's chat and request on Home, and the eating show with its foods.
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "game/core/constants.h"
#include "game/core/stage_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/live/food_item.h"
#include "game/live/mukbang.h"
#include "game/live/ui_live_stream.h"
#include "game/live/ui_mukbang.h"
#include "game/live/ui_request_dialog.h"
#include "game/live/ui_reward_message.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_home.h"
#include "scenes/game_scene.h"
#include "scenes/kit/animations.h"
#include "scenes/kit/panels.h"
#include "scenes/live/completion_panel.h"
#include "scenes/live/fan_cards.h"
#include "scenes/live/stream_overlay.h"
#include "scenes/shell/room.h"

namespace korva {
namespace {

constexpr int kHeldOrder = 1;  // Just over the UI canvas.
constexpr float kTrayReach = 360, kWidestSpacing = 336;

// A line more than these fades out above them, and must still stay under her mouth.
ChatLayout FanPageChat() {
  return {.newestY = 410 - Screen::Size().y / 2, .lines = HasLongTable() ? 6 : 4, .width = 940};
}

// Between the food and the chat field where there is room, and otherwise over the food.
ChatLayout ShowChat() {
  return {.newestY = HasLongTable() ? 310 - Screen::Size().y / 2 : -204, .lines = 2, .width = 740};
}

Ref<FoodItem> BuildFoodItem(ObjectRef parent) {
  const Node node = Node(parent).Group("Food");
  const auto food = node.Add<FoodItem>();
  const Node avatar = node.Group("Avatar"), piece = node.Image("Piece").Scale(0);
  food->avatar = avatar.Add<RawImage>();
  food->avatarCanvas = avatar.Add<Canvas>();
  food->heldOrder = piece.Add<Canvas>()->sortingOrder = kHeldOrder;
  food->interactionAvatar = piece;
  piece->tag = Constants::Tag::Food;
  food->sfxUnpackCan = kit::Clips("unpack_can", 2);
  food->sfxUnpackTorn = kit::Clips("unpack_torn", 3);
  return food;
}

Ref<Mukbang> BuildMukbang(ObjectRef parent) {
  const auto mukbang = Node(parent).Group("Mukbang").Inactive().Add<Mukbang>();
  mukbang->sfxMessage = Assets::Clip("message");
  mukbang->sfxDonation = Assets::Clip("purchase");
  return mukbang;
}

void BuildTableware(UIMukbang& show, Node screen) {
  show.plate = screen.Image("Plate", "live/plate").At(0, -484);
  show.plateFoods = {{-108, 104}, {108, 104}, {-318, 24}, {318, 24}, {-108, -76}, {108, -76}};

  show.servingTable = screen.Image("ServingTable", "live/tray").At(0, -540);
  show.foodPlaces = {.y = -72, .reach = kTrayReach, .widestSpacing = kWidestSpacing};
}

void BuildFanPage(UIHome& home) {
  const Node screen = home.canvas;
  home.liveStream = BuildStreamOverlay(screen, "Korva Nest Fan Page", FanPageChat).feed;
  // It says why the start button is grey, until the request drops onto it.
  const Node note = Node(home.liveStream).Image("Waiting", "ui/toast").Size(640, 100).Pin(Align::kTop, 0, -350);
  note.Plays(kit::Pulsing(1.03f, 1.6f)).Label("Text", style::kSmall.WithColor(kWhite), "Waiting for a fan's request…");
  home.uiToTurnOffOnFanPage.push_back(home.decorFood);  // The chat runs where it stands.
  home.requestDialog = BuildRequestCard(screen);
}

}  // namespace

void BuildEatingShow(GameScene& scene) {
  BuildFanPage(*scene.home);

  const Node screen = scene.screens.Group("Live").Fill().Hidden();
  const auto show = screen.Add<UIMukbang>();
  scene.hub->liveStream = show->canvas = screen;
  show->characterPlace = screen.Group("CharacterPlace").At(0, kCharacterPlaceY);
  const StreamOverlay overlay = BuildStreamOverlay(screen, "Live Delivery Feast", ShowChat);
  show->liveStream = overlay.feed;
  show->txtLiveLocation = overlay.title;
  BuildTableware(*show, screen);
  show->foodItemPrefab = BuildFoodItem;
  show->sfxServe = Assets::Clip("pop");
  scene.hub->uiRewardMessage = BuildFanOffer(screen);
  BuildCompletionPanel(*show, *scene.hub, screen);
  const Ref<CharacterGraphicController> character = Node(scene.home->characterPlace).Child("Character");
  character->visuals.push_back(show->characterAnims[0]);

  scene.stage->mukbangUI = show;
  scene.stage->mukbangRoomPrefab = BuildMukbang;
  scene.stage->plateSpriteDefault = show->plate->sprite;
}

}  // namespace korva
