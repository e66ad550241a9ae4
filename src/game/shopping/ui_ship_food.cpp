/*
 * Runs the delivery menu from its opening to the start of the live. Rows report each unit added or
 * removed, and the screen keeps the order, its cost and the purchase button in step. Payment needs
 * exactly the required number of dishes and starts a chain of callbacks: the coin count, the
 * courier's drive, a pause at the door, then the live. Each row also keeps a count of its own, so
 * Show empties the order and resets the rows together.
 */
#include "game/shopping/ui_ship_food.h"

#include <algorithm>

#include "engine/core/toolchain.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/data_controller.h"
#include "game/core/food_data_controller.h"
#include "game/core/stage_controller.h"
#include "game/core/task_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/haptic_controller.h"
#include "game/shell/motion.h"
#include "game/shell/sound_controller.h"
#include "game/shopping/path_driver.h"
#include "game/shopping/ui_ship_food_item.h"

namespace korva {
namespace {

constexpr float kOpenTime = 0.2f, kClosedScale = 0.5f;
constexpr float kPauseAtTheDoor = 1, kCloseBubbleDelay = 1;

}  // namespace

void UIShipFood::Show() {
  SetAllActive(uiToToggle, false);
  listFoods.clear();
  SetAllActive({scroll, btnClose}, true);
  SetAllActive({delivery, paymentSuccess}, false);
  canvasOrderlist->blocksRaycasts = true;
  isOnDelivery = false;

  GrowFrom(content, kClosedScale, kOpenTime);
  CanvasGate::FadeIn(canvas, kOpenTime);
  // Has to precede FillMenu, because the rows read the task to decide whether their animation
  // runs.
  task = TaskController::Instance()->FirstOpenTask(TaskType::FoodShipping);
  FillMenu();
  UpdateShipFoods();
  StartCoroutine(CoReposition());
}

void UIShipFood::FillMenu() {
  // Rows are made at the first opening and kept. Later openings only put their counts back to 0
  // and mark the dish now asked for.
  for (const auto& row : listShipFoods) row->ResetStates();
  if (!listShipFoods.empty()) return;
  for (const FoodData& dish : FoodDataController::Instance()->Foods) {
    listShipFoods.push_back(Instantiate(shipFoodItemPrefab, foodGrid));
    listShipFoods.back()->SetUp(this, dish);
  }
}

Routine UIShipFood::CoReposition() {
  co_await WaitFrame{};
  scroll->SetVerticalNormalizedPosition(1);
}

void UIShipFood::Hide() {
  if (isOnDelivery) return;
  delivery->SetActive(false);
  CanvasGate::Set(canvas, false);
  // An opening tween that is still running would overwrite the closed scale.
  Tween::Cancel(content);
  content->SetScale(kClosedScale);
  SetAllActive(uiToToggle, true);
}

void UIShipFood::Close() {
  // Hide makes the same check, but returns silently, and the dialog would then appear in the
  // middle of a delivery.
  if (isOnDelivery) return;
  Hide();
  Character().ShowTaskDialog(kCloseBubbleDelay);
}

bool UIShipFood::OnFoodAdded(const UIShipFoodItem& item) {
  if (IsOrderFull()) return false;
  listFoods.push_back(item.GetData());
  UpdateShipFoods();
  return true;
}

void UIShipFood::OnFoodRemoved(const UIShipFoodItem& item) {
  // Takes out one unit only. Equal entries are interchangeable, so the first match will do.
  if (const auto unit = ranges::find(listFoods, item.GetData()); unit != listFoods.end()) listFoods.erase(unit);
  UpdateShipFoods();
}

void UIShipFood::UpdateShipFoods() {
  // Summed afresh from the order, so the cost can't drift from it. With 3 of 5 dishes chosen, the
  // texts read "3/5" and "Add 2 more".
  totalCost = 0;
  for (const FoodData& food : listFoods) totalCost += food.Price;
  const int units = std::ssize(listFoods);
  txtCost->SetText(std::to_string(totalCost));
  txtTotal->SetText(std::to_string(units) + "/" + std::to_string(requireFoodsTotal));
  txtNote->SetText("Add " + std::to_string(requireFoodsTotal - units) + " more");
  btnPurchase->SetActive(IsOrderFull());
}

void UIShipFood::OnPurchase() {
  if (isOnDelivery || !IsOrderFull()) return;
  // The notice gets this method as its callback, so a retry goes through all the checks again.
  if (SavedGame().Coin < totalCost) return Hub().ShowCoinNoticePopup({this, &UIShipFood::OnPurchase});

  isOnDelivery = true;
  SetAllActive({btnPurchase, btnClose}, false);
  paymentSuccess->SetActive(true);
  PlaySound(sfxPurchaseComplete);
  SavedGame().AddCoin(-totalCost);
  Owed().Order += totalCost;  // Refunded by the next start, if the live does not eat it.
  // The payment and the debt go into the same save, before the courier sets off, so quitting
  // during the drive does not lose the coins.
  SaveGame();
  Hub().UpdateCoin({}, -totalCost, GameUIController::kCountTime, {this, &UIShipFood::SendCourier});
  // The paid order must stay as it is, since StartMukbang hands over this very list. Show lets the
  // list take touches again.
  canvasOrderlist->blocksRaycasts = false;
}

void UIShipFood::SendCourier() {
  scroll->object()->SetActive(false);
  delivery->SetActive(true);
  shipper->Move({this, &UIShipFood::OnDeliveryComplete});
  PlaySound(sfxShipperStart);
}

void UIShipFood::OnDeliveryComplete() {
  PlaySound(sfxShipperArrive);
  HapticController::TriggerHaptic(HapticType::Selection);
  Invoke(&UIShipFood::StartMukbang, kPauseAtTheDoor);
}

void UIShipFood::StartMukbang() {
  // Cleared first, because Hide refuses to work while it is set.
  isOnDelivery = false;
  StageController::Instance()->StartLiveMukbang(listFoods, TaskType::FoodShipping, nullptr);
}

}  // namespace korva
