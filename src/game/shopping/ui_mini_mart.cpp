/*
 * Runs the shelf half of a mart visit. Show looks up the mission and lowers a cover, behind which
 * Open resets the view before the doors slide apart. A pick takes two steps: OnItemSelect admits
 * it and raises numItems, and OnItemAdded puts it into listItems, from which totalPrice is summed.
 * Hide empties the cart and brings Home back, whether the visit was paid for or broken off.
 */
#include "game/shopping/ui_mini_mart.h"

#include <algorithm>

#include "engine/core/toolchain.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data_controller.h"
#include "game/core/food_data_controller.h"
#include "game/core/task_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/services/analytics_controller.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/haptic_controller.h"
#include "game/shell/motion.h"
#include "game/shell/sound_controller.h"
#include "game/shopping/ui_mini_mart_item.h"
#include "game/shopping/ui_on_cart_item.h"

namespace korva {
namespace {

constexpr float kCoverTime = 0.3f;
constexpr float kDoorDelay = 0.3f, kDoorSlideTime = 1, kDoorOverlap = 6;
constexpr float kWalkInTime = 0.35f, kWalkInScale = 1.7f;  // It ends with the slide.
constexpr float kBubbleDelay = 1;

}  // namespace

void UIMiniMart::Show() {
  task = TaskController::Instance()->FirstOpenTask(TaskType::MinimartShopping);
  const bool hasTask = task.Type == TaskType::MinimartShopping;
  if (hasTask) taskGoalIcon->sprite = task.RequiredItemSprite();
  taskDialog->SetActive(hasTask);
  Hub().ShowLevelBreak({this, &UIMiniMart::Open}, kCoverTime, 0, true);
}

void UIMiniMart::Open() {
  // The foods of an aisle share a page, and only the aisles in view are drawn: all of them come while the cover is
  // down, so that no scroll waits for one, and once what the cover hides has made room for them.
  for (const auto& item : items) Assets::Prefetch(*item->Food().Avatar);
  ShutDoors();
  SetAllActive(uiToToggles, false);
  for (const auto& item : items) item->SetUp(this);
  CanvasGate::Set(canvas, true);
  ClearDesk();
  mart->SetActive(true);
  UpdateCartStatus();
  // No tap is needed: the doors open by themselves after 0.3 s.
  Invoke(&UIMiniMart::OnTapDoor, kDoorDelay);
}

void UIMiniMart::ShutDoors() {
  doorCover->object()->SetActive(true);
  doorCover->raycastTarget = true;
  tapToOpen->SetActive(true);
  CanvasGate::Set(shopFront, true);
  shopFront->object()->SetScale(1);

  const Vec2 picture = doors[0]->sprite->size;
  // Half the width a door's picture has at the door's height. A 300 by 600 picture on a door 1200
  // high gives 1200 * 300 / 600 / 2 = 300, so the doors are placed at -294 and 294, each 6 past
  // the point where they would just meet.
  const float halfWidth = doors[0]->object()->Size().y * picture.x / picture.y / 2;
  // A slide left from an earlier visit would carry the doors away from where they are put next.
  for (const auto& door : doors) Tween::Cancel(door);
  doors[0]->object()->SetLocalPosition(Vec2(kDoorOverlap - halfWidth, 0));
  doors[1]->object()->SetLocalPosition(Vec2(halfWidth - kDoorOverlap, 0));
}

void UIMiniMart::OnTapDoor() {
  const float width = doors[0]->object()->Size().x;
  Tween::MoveLocalX(doors[0], -width, kDoorSlideTime);
  // Both doors take the same time, so the end of this one stands for both. Until then the cover
  // goes on catching taps.
  Tween::MoveLocalX(doors[1], width, kDoorSlideTime).OnComplete(this, [this] { doorCover->raycastTarget = false; });
  // The fade and the growth wait 1 - 0.35 = 0.65 s, when the doors are already well apart.
  CanvasGate::FadeOut(shopFront, kWalkInTime, kDoorSlideTime - kWalkInTime);
  Tween::Scale(shopFront, kWalkInScale, kWalkInTime).Delay(kDoorSlideTime - kWalkInTime).Eased(Ease::easeInQuad);
  tapToOpen->SetActive(false);
  PlaySound(sfxDoors);
}

void UIMiniMart::OnExitTap() {
  if (isDone) return;  // The coins are gone, and the live needs the foods.
  Hub().ShowMartExitConfirmPopup("Are you leaving Foods Mart? \nYour cart will be empty.", "Leave",
                                 {this, &UIMiniMart::Hide});
}

void UIMiniMart::Hide() {
  // Alpha 0 means closed, so a repeated call does not log a second exit or refresh Home again.
  if (canvas->alpha == 0) return;
  CanvasGate::Set(canvas, false);
  SetAllActive(uiToToggles, true);
  // The list is emptied first, so it holds none of these items while they are ended and destroyed.
  for (const auto& item : std::exchange(listItems, {})) {
    item->EndFlight();
    Destroy(item);
  }
  numItems = totalPrice = 0;
  // Nothing of a closed mart goes on running.
  CancelInvoke(&UIMiniMart::OnTapDoor);
  SetAllActive({mart, checkoutCounter, doorCover}, false);

  Character().ShowTaskDialog(kBubbleDelay);
  Hub().ShowHomeUnlockedButtons();
  LogEvent(isDone ? "mart_complete" : "mart_exit");
}

bool UIMiniMart::HasRoom() const {
  // numItems counts admitted picks, also those not yet in listItems, so quick taps cannot overfill
  // the cart. With a total of 3, the fourth is refused.
  if (numItems < requiredTotal) return true;
  Hub().ShowNotice("Your cart is full!");
  return false;
}

bool UIMiniMart::OnItemSelect(int id, bool isPetFood) {
  if (!HasRoom()) return false;
  const FoodData& food = FoodDataController::Instance()->FoodsOf(MartOrigin(isPetFood)).at(id);
  // Coins that just cover the sum are enough: with 100 coins and 80 in the cart, a food of 20
  // passes and one of 30 does not.
  if (SavedGame().Coin < totalPrice + food.Price) {
    const auto shelved = ranges::find_if(items, [&](const auto& item) { return item->Food() == food; });
    // The popup is given the shelf item's OnSelectSuccess as its action, or an empty action when
    // no shelf holds the food.
    Hub().ShowCoinNoticePopup(shelved == items.end() ? Action() : Action(*shelved, &UIMiniMartItem::OnSelectSuccess));
    return false;
  }
  ++numItems;
  PlaySound(sfxItemPick);
  HapticController::TriggerHaptic(HapticType::Light);
  return true;
}

void UIMiniMart::OnItemAdded(Ref<UIOnCartItem> item) {
  listItems.push_back(item);
  OnCartChanged();
}

void UIMiniMart::OnTapCart() {
  // Tests the list and not numItems, so a pick that is admitted but not yet added cannot be taken
  // out.
  if (listItems.empty()) return;
  --numItems;
  listItems.back()->TakeOut();
  listItems.pop_back();
  OnCartChanged();
  Ads().ShowInterstitial("Minimart Remove Item");
}

void UIMiniMart::OnCartChanged() {
  // Summed afresh from the list, so the total cannot drift from what the cart holds.
  totalPrice = 0;
  for (const auto& item : listItems) totalPrice += item->Food().Price;
  UpdateCartStatus();
}

void UIMiniMart::UpdateCartStatus() {
  txtCount->SetText(std::to_string(numItems) + "/" + std::to_string(requiredTotal));
  txtPriceCart->SetText(std::to_string(totalPrice));
  // HasRoom keeps the count from passing the total, so equality is enough. At 2/3 the button stays
  // hidden.
  btnNext->SetActive(numItems == requiredTotal);
}

void UIMiniMart::OnValidate() {
  // The flag works like a push button: ticking it runs the collection once, and the exchange
  // clears it again.
  if (!std::exchange(refreshItem, false)) return;
  items = object()->FindAllInChildren<UIMiniMartItem>();
  for (const auto& item : items) item->ExternalRefresh();
}

std::vector<FoodData> UIMiniMart::GetListMiniMartFoods(FoodDataController& foodDataController) const {
  std::vector<FoodData> foods;
  for (const auto& item : items) {
    if (item->isPetFood) continue;
    const FoodData& food = foodDataController.MiniMartFoods.at(item->FoodID());
    // Foods are compared by ID, and the first one found keeps its place: shelves with 4, 2, 4 give
    // 4, 2.
    if (ranges::count(foods, food.ID, &FoodData::ID) == 0) foods.push_back(food);
  }
  return foods;
}

}  // namespace korva
