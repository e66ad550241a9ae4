/*
 * Shows one dish of the delivery menu and keeps its count in step with the order held by the
 * screen. SetUp doubles as the reset and returns the count to 0, so the screen has to empty its
 * order along with it.
 */
#include "game/shopping/ui_ship_food_item.h"

#include "engine/animator/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/food_identifiers.h"
#include "game/core/localization_controller.h"
#include "game/shell/game_ui_controller.h"
#include "game/shopping/ui_ship_food.h"

namespace korva {

void UIShipFoodItem::SetUp(Ref<UIShipFood> screen, const FoodData& dish) {
  shipFood = screen;
  data = dish;
  count = 0;
  object()->name = EnumName(static_cast<ShipFood>(data.ID));
  avatar->sprite = data.Avatar;
  txtName->SetText(LocalizationController::Instance()->GetFoodName(FoodOrigin::Ship, data.ID));
  txtPrice->SetText(std::to_string(data.Price));
  const TaskData& task = screen->deliveryTask();
  animAvatar->SetEnabled(task.Type == TaskType::FoodShipping && task.RequiredFood == data.ID);
  ShowCount();
}

void UIShipFoodItem::ChangeAmount(int change) {
  if (change > 0) {
    // A refused unit is not counted, so the row never shows more than the order holds.
    if (!shipFood->OnFoodAdded(*this)) return Hub().ShowNotice("Your cart is full!");
    ++count;
  } else if (count > 0) {
    // At 0 a decrease is ignored, and the screen is not told.
    --count;
    shipFood->OnFoodRemoved(*this);
  }
  ShowCount();
}

void UIShipFoodItem::ShowCount() {
  txtCount->SetText(std::to_string(count));
  btnAddToCart->SetActive(count == 0);
  inCartField->SetActive(count > 0);
}

}  // namespace korva
