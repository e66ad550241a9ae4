/*
 * Leads the player through the making of a sushi roll, one step after another. Proceed starts the
 * work of stepIndex, and whatever ends that work, such as the unrolling animation or the last
 * piece's arrival on the plate, calls FinishStep, which reports the layer, moves the index on and
 * calls Proceed again. The ingredients' tastes gather in listFoodTastes on the way. At the last
 * step the plate and its pieces are photographed, and StartLiveMukbang hands those photos on as
 * food.
 */
#include "game/cooking/sushi_roll_game.h"

#include <fmt/format.h>

#include "engine/core/toolchain.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "game/cooking/cut_point.h"
#include "game/cooking/rolled_sushi.h"
#include "game/cooking/snapshot_controller.h"
#include "game/cooking/ui_sushi_roll.h"
#include "game/core/data_controller.h"
#include "game/core/extensions.h"
#include "game/core/global_controller.h"
#include "game/core/stage_controller.h"
#include "game/core/task_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/live/spine_anim_controller.h"
#include "game/services/analytics_controller.h"
#include "game/shell/camera_controller.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/motion.h"
#include "game/shell/sound_controller.h"

namespace korva {
namespace {

constexpr float kMaskDelay = 0.1f;
constexpr float kFadeTime = 0.4f, kSlideTime = 0.5f, kBoardFadeOut = 0.2f;
constexpr float kArrivalScale = 0.9f, kArrivalDelay = 0.2f, kBoardBelowLog = 0.8f;
constexpr float kHopHeight = 1, kHopTime = 0.2f, kHopScale = 1.2f, kSwellTime = 0.3f, kSettleTime = 0.4f;
constexpr float kPhotoDelay = 1, kPanelDelay = 1;

// The first strong taste wins, whatever its kind.
Taste TasteOfPlate(const std::vector<Taste>& tastes) {
  constexpr Taste kStrong[] = {Taste::Spicy, Taste::Sour, Taste::Wasabi, Taste::Onion, Taste::Cool, Taste::Bitter};
  // The plate's tastes are searched in their own order, so Generic, Sour, Spicy gives Sour
  // although Spicy stands first in kStrong.
  const auto first = ranges::find_first_of(tastes, kStrong);
  return first == tastes.end() ? Taste::Generic : *first;
}

}  // namespace

void SushiRollGame::SetUp(Ref<UISushiRoll> screen) {
  for (const std::string& atlas : atlasesAhead) Assets::Prefetch(atlas);
  ui = screen;
  ui->SetUp(this);
  canvasBackground->camera = CameraController::Instance()->GameCamera;
  canvasBackgroundScaler->matchWidthOrHeight = GameUIController::IsUIMatchWidth() ? 0 : 1;
  bambooSushiMat->PlayAnim("Item2_Open", false, false, 0, {this, &SushiRollGame::OnSushiMatOpen});
  bambooSushiRollPart->PlayAnim("Item1_Open", false);
  n = 0;
}

void SushiRollGame::Proceed() {
  n = ingIndex = 0;
  // Looks at the step just left, so the progress and the button are reset once a layer is done;
  // the test for 0 keeps the index from falling to -1.
  if (stepIndex > 0 && isLayeringStep[stepIndex - 1]) {
    ui->UpdateProgress(0, SlotCount(), true);
    ui->SetButtonDoneActive(false);
  }
  MakeSlots();
  switch (stepIndex) {
    case kNori:
    case kFillings: return ui->SetUpIngredientList(layerIndex, "");
    case kRice: return ui->SetUpIngredientList(layerIndex, noriIngredientName);
    case kRoll: return Roll();
    case kCut: return BringPlateAndBoard();
    case kToppings:
      for (const std::string& atlas : atlasesForFinish) Assets::Prefetch(atlas);
      Character().animBase->LoadAhead();  // Her outfit, which the live shows.
      return ClearForToppings();
    case kFinish: return Finish();
  }
}

void SushiRollGame::FinishStep() {
  if (stepIndex == kFinish) return;
  // Reported before either index moves, since the report carries layerIndex. That counts layering
  // steps alone: going from a layer through a roll to another layer raises it by one, but
  // stepIndex by two.
  if (isLayeringStep[stepIndex]) ReportLayer();
  if (isLayeringStep[++stepIndex]) ++layerIndex;

  const int day = SavedGame().DayIndex, live = SavedGame().LiveTaskIndex;
  // The step is already the next one here: finishing step 0 on day 2 in live 1 logs
  // complete_sushistep_day_002_live_001_step_001.
  LogEvent(fmt::format("complete_sushistep_day_{:03}_live_{:03}_step_{:03}", day, live, stepIndex), "day_live_step",
           fmt::format("{:03}_{:03}_{}", day, live, stepIndex));
  Proceed();
}

void SushiRollGame::ReportLayer() {
  // Takes the list and leaves it empty, so the next layer does not report these ingredients again.
  for (int index : std::exchange(listIngredientIndexes, {})) {
    TaskController::Instance()->CheckTaskCompletion(TaskType::LiveSushiMaking, index, layerIndex);
    listFoodTastes.push_back(TableEntry(index).Taste);
  }
}

void SushiRollGame::Roll() {
  ui->HideIngredientList({});
  PlaySound(sfxRoll);
  bambooSushiRollPart->PlayAnim("Item1_Roll", false, false, 0, {this, &SushiRollGame::OnAnimRollUpFinish});
  bambooSushiMat->PlayAnim("Item2_Roll", false);
  Invoke(&SushiRollGame::ToggleBambooSushiMatMask, kMaskDelay);
}

void SushiRollGame::ToggleBambooSushiMatMask() {
  MaskInteraction& masking = bambooSushiMat->GetSkeleton()->maskInteraction;
  // A toggle, so its calls must pair up: Roll has the mask turned on and OnAnimRollOpenFinish
  // turns it off. The laid ingredients take the mat's new state instead of flipping their own.
  masking = masking == MaskInteraction::VisibleInsideMask ? MaskInteraction::None : MaskInteraction::VisibleInsideMask;
  // What lies on the mat is rolled up with it.
  for (const ObjectRef& field : ingredientFields) {
    for (const auto& laid : field->FindAllInChildren<Renderer>()) laid->maskInteraction = masking;
  }
}

void SushiRollGame::OnAnimRollUpFinish() {
  // The loose ingredients go while the mat is rolled up, and the finished log is what it opens on.
  for (const ObjectRef& field : ingredientFields) DestroyChildren(field);
  rolledSushi->object()->SetActive(true);
  bambooSushiRollPart->PlayAnim("Item1_Open", false, false, rollOpenDelay,
                                {this, &SushiRollGame::OnAnimRollOpenFinish});
  bambooSushiMat->PlayAnim("Item2_Open", false, false, rollOpenDelay);
}

void SushiRollGame::OnAnimRollOpenFinish() {
  bambooSushiRollPart->PlayAnim("Item1_Idle2", false);
  bambooSushiMat->PlayAnim("Item2_Idle2", false);
  ToggleBambooSushiMatMask();
  bambooSushiRollMatMask->SetActive(false);
  OnRollFinish();
}

void SushiRollGame::OnRollFinish() {
  FinishStep();
  rolledSushi->body->maskInteraction = MaskInteraction::None;
}

void SushiRollGame::BringPlateAndBoard() {
  // Taken before the hop, since the log returns to it and the board is placed by it: from a height
  // of 1 the hop tops at 2 and the board stops at 0.2.
  const float logY = rolledSushi->object()->LocalPosition().y;
  const auto bringIn = [](ObjectRef dish, float height) {
    Tween::AlphaAll(dish, 1, kFadeTime);
    Tween::MoveLocalY(dish, height, kSlideTime);
    GrowFrom(dish, kArrivalScale, kSlideTime, Ease::easeOutBack).Delay(kArrivalDelay);
  };
  bringIn(sushiPlate, sushiPlatePlacePoint);
  bringIn(cuttingBoard, logY - kBoardBelowLog);
  bambooSushiMat->Fade(0, kFadeTime);

  // The log hops while the board slides under it.
  Tween::MoveLocalY(rolledSushi, logY + kHopHeight, kHopTime).Eased(Ease::easeOutQuad);
  // The swell lasts 0.3 seconds and the rise 0.2, so the way down begins after the rise is over
  // and the two moves do not pull against each other. Cutting waits until the log is back at a
  // scale of 1.
  Tween::Scale(rolledSushi, kHopScale, kSwellTime).Eased(Ease::easeOutQuad).OnComplete(this, [this, logY] {
    Tween::MoveLocalY(rolledSushi, logY, kHopTime);
    Tween::Scale(rolledSushi, 1, kSettleTime).Eased(Ease::easeOutBack).OnComplete(this, &SushiRollGame::StartCutting);
    rolledSushi->SetActive();
  });
}

void SushiRollGame::ClearForToppings() {
  cutPoint->SetActive(false);
  Tween::AlphaAll(cuttingBoard, 0, kBoardFadeOut);
  Tween::MoveLocalY(sushiPlate, 0, kSlideTime).OnComplete(this, [this] { ui->SetUpIngredientList(layerIndex, ""); });
}

void SushiRollGame::Finish() {
  ui->HideIngredientList({});
  toppingHolder->object()->SetActive(true);
  PlaySound(sfxFinish);
  for (const auto& slice : listSushiSlices) slice->ShowToppings();
  StartCoroutine(CoCompleteSushiPlate());
}

Routine SushiRollGame::CoCompleteSushiPlate() {
  // The flourish from ShowToppings takes half a second, so it is over before the photos are taken.
  co_await WaitSeconds{kPhotoDelay};
  const auto camera = SnapshotController::Instance();
  captureDish = camera->TakeSnapshot(sushiPlate, captureSizeSushiPlate);
  const Taste taste = TasteOfPlate(listFoodTastes);
  // The log is in this list as well, since ServeLog put it at the end, so each piece becomes one
  // food with its own photo and the plate's shared taste.
  for (const auto& slice : listSushiSlices) {
    const SpriteRef photo = Extensions::CreateQuickSprite(camera->TakeSnapshot(slice, captureSizeSushiSlice));
    sushiRolls.push_back({.Type = FoodOrigin::LiveSushi,
                          .Interaction = FoodInteraction::DragWhole,
                          .Taste = taste,
                          .EatingStateSprites = {photo}});
  }
  co_await WaitSeconds{kPanelDelay};
  ui->ShowSushiPlate(captureDish);
}

// Needs sushiRolls and captureDish, which CoCompleteSushiPlate fills before it shows the finished
// plate.
void SushiRollGame::StartLiveMukbang() {
  Ads().ShowInterstitial("Start Sushi Mukbang");
  StageController::Instance()->StartLiveMukbang(sushiRolls, TaskType::LiveSushiMaking, captureDish);
}

}  // namespace korva
