// The scene "Game". Each screen has a builder, which makes its objects on one of the layers and wires them to the hub.
#pragma once

#include "scenes/kit/node.h"

namespace korva {

class Camera;
class FoodDataController;
class GameUIController;
class StageController;
class UIButton;
class UIHome;

struct GameScene {
  Ref<StageController> stage;
  Ref<GameUIController> hub;
  Ref<FoodDataController> foods;
  Ref<UIHome> home;
  Ref<Camera> gameCamera, uiCamera;

  // The layers of the UI canvas, back to front. Within one, what is built later lies on top.
  Node screens;  // Home, the stages and the other places.
  Node hints;    // The pointing hand.
  Node dialogs;  // What coins fly out of, under the counter that they fly to.
  Node topBar;
  Node popups;   // Questions and reveals.
  Node overlay;  // Toasts and effects, which take no presses.

  // What a place or a large dialog hides while it is open: Home's buttons, the day bar and the settings button.
  std::vector<ObjectRef> homeControls;
  // Parts of the top bar, which the coin shop puts out of reach.
  ObjectRef btnSetting, btnCoinPlus;
  Ref<UIButton> buttonCoinField;
};

void BuildGameScene();

// shell/
void BuildTopBar(GameScene& scene);
void BuildHome(GameScene& scene);
void BuildConfirmPopups(GameScene& scene);
void BuildSettings(GameScene& scene);
void BuildRateUs(GameScene& scene);
void BuildOverlays(GameScene& scene);

// cooking/
void BuildSushiGame(GameScene& scene);
void BuildMiniGame(GameScene& scene);

// live/
void BuildCharacter(GameScene& scene);
void BuildEatingShow(GameScene& scene);

// shopping/
void BuildMiniMart(GameScene& scene);
void BuildDelivery(GameScene& scene);

// rewards/
void BuildDecorRoom(GameScene& scene);
void BuildLuckyWheel(GameScene& scene);
void BuildMissions(GameScene& scene);
void BuildLoginBonus(GameScene& scene);
void BuildNewDay(GameScene& scene);
void BuildMysteryBag(GameScene& scene);
void BuildCoinShop(GameScene& scene);
void BuildNewItem(GameScene& scene);

// auxiliary/
void BuildDayPicker(GameScene& scene);

}  // namespace korva
