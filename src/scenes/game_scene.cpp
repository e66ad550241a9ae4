/*
 * Puts together the game's one scene: cameras, then controllers, then the layers of the UI canvas,
 * then each screen. A local GameScene is handed by reference from step to step; every step stores
 * what it made there, and later ones read it. The order therefore matters: the stage needs the
 * game camera, the canvas needs the UI camera, and the screens need the layers and the loaded food
 * tables.
 */
#include "scenes/game_scene.h"

#include "engine/animator/animator.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas_scaler.h"
#include "game/core/food_data_controller.h"
#include "game/core/localization_controller.h"
#include "game/core/stage_controller.h"
#include "game/shell/camera_controller.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/transform_follow.h"
#include "scenes/kit/panels.h"
#include "scenes/tables/food_tables.h"

namespace korva {
namespace {

void BuildCameras(GameScene& scene) {
  const Node rig = Object::Create("Cameras");
  const auto cameras = rig.Add<CameraController>();
  scene.gameCamera = cameras->GameCamera = rig.Group("GameCamera").Add<Camera>();
  scene.gameCamera->backgroundColor = style::kBlush;
  // The two masks share the work: this camera draws the default layer and the other one the UI
  // layer, so nothing is drawn twice.
  scene.gameCamera->cullingMask = Layers::MaskOf(Layers::kDefault);
  scene.uiCamera = cameras->UICamera = rig.Group("UICamera").Add<Camera>();
  scene.uiCamera->cullingMask = Layers::MaskOf(Layers::kUI);
  // The higher depth lays the UI over the world.
  scene.uiCamera->depth = 1;

  // A wide screen shows more at the sides, so that a world unit is 100 canvas pixels at every aspect.
  cameras->minOrthoSize = scene.gameCamera->orthographicSize;
  cameras->followScript = Node(scene.gameCamera).Add<TransformFollow>();
  // The shake swings to -0.2 and back with smaller and smaller swings, is at 0 again after 0.3
  // seconds and goes on to "Still", so the camera ends where it began.
  cameras->anim = Node(scene.gameCamera)
                      .Plays(MakeController({
                          AnimatorState("Still"),
                          AnimatorState("Shake")
                              .X({{0, 0}, {0.05f, -0.2f}, {0.12f, 0.16f}, {0.2f, -0.1f}, {0.3f, 0}})
                              .Then("Still"),
                      }));
}

void BuildControllers(GameScene& scene) {
  const Node tables = Object::Create("Tables");
  tables.Add<LocalizationController>();
  scene.foods = tables.Add<FoodDataController>();
  // The tables are read here, before any screen builder runs.
  LoadFoodTables(*scene.foods);

  scene.stage = Object::Create("Stage")->Add<StageController>();
  scene.stage->cameraGame = scene.gameCamera;
  scene.stage->bgms = kit::Clips("music", 3);
  scene.stage->JumpCurve = {{0, 0}, {0.3f, 0.4f}, {0.6f, 0.62f}, {1, 1}};  // It hangs a little at the top.
}

void BuildLayers(GameScene& scene) {
  const Node ui = kit::RootCanvas(ObjectRef(&World::SceneRoot()), "UI", scene.uiCamera, 0);
  // Must match the UI camera's culling mask, or the canvas would not be drawn.
  ui->layer = Layers::kUI;
  scene.hub = ui.Add<GameUIController>();
  scene.hub->UIRect = ui;
  scene.hub->canvasScalers.push_back(ui);
  // The order of these six lines is the stacking order: a group made later lies over the earlier
  // ones.
  scene.screens = ui.Group("Screens").Fill();
  scene.hints = ui.Group("Hints").Fill();
  scene.dialogs = ui.Group("Dialogs").Fill();
  scene.topBar = ui.Group("TopBar").Fill();
  scene.popups = ui.Group("Popups").Fill();
  scene.overlay = ui.Group("Overlay").Fill();
}

}  // namespace

void BuildGameScene() {
  GameScene scene;
  BuildCameras(scene);
  BuildControllers(scene);
  BuildLayers(scene);
  // Within a layer, this order decides what covers what. It also carries data: BuildTopBar comes
  // before BuildCoinShop, which works on the top bar's buttons.
  for (const auto build :
       {BuildTopBar,     BuildHome,          BuildDayPicker,  BuildCharacter, BuildSushiGame,  BuildEatingShow,
        BuildMiniMart,   BuildDelivery,      BuildDecorRoom,  BuildMiniGame,  BuildLuckyWheel, BuildMissions,
        BuildLoginBonus, BuildNewDay,        BuildMysteryBag, BuildCoinShop,  BuildNewItem,    BuildSettings,
        BuildRateUs,     BuildConfirmPopups, BuildOverlays}) {
    build(scene);
  }
  // The foods are numbered last, since that takes the list of what the mart has on its shelves.
  scene.foods->updateIngredients = scene.foods->updateFoods = true;
  World::Validate(scene.foods);
}

}  // namespace korva
