// The food delivery: an order of a fixed number of dishes is paid for, driven to the door, and taken to a live.
#pragma once

#include <vector>

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "game/core/food_data.h"
#include "game/core/task_data.h"

namespace korva {

class PathDriver;
class ScrollView;
class Text;
class UIShipFoodItem;

class UIShipFood : public Component {
 public:
  Ref<CanvasGroup> canvas, canvasOrderlist;
  ObjectRef content, btnClose;
  std::vector<ObjectRef> uiToToggle;

  Ref<ScrollView> scroll;
  Template<UIShipFoodItem> shipFoodItemPrefab;
  ObjectRef foodGrid;
  Ref<Text> txtNote, txtTotal, txtCost;
  ObjectRef btnPurchase, paymentSuccess;
  int requireFoodsTotal = 0;

  ObjectRef delivery;
  Ref<PathDriver> shipper;
  ClipRef sfxShipperStart, sfxShipperArrive, sfxPurchaseComplete;

  void Show();
  // Both do nothing from the payment until the live starts.
  void Hide();
  void Close();
  // Of type None when no mission asks for a dish.
  const TaskData& deliveryTask() const { return task; }

  // One unit of the row's dish. False when the order is full.
  bool OnFoodAdded(const UIShipFoodItem& item);
  void OnFoodRemoved(const UIShipFoodItem& item);
  void UpdateShipFoods();
  void OnPurchase();
  void OnDeliveryComplete();

 private:
  void FillMenu();
  Routine CoReposition();
  bool IsOrderFull() const { return std::ssize(listFoods) == requireFoodsTotal; }
  void SendCourier();
  void StartMukbang();

  TaskData task;
  std::vector<Ref<UIShipFoodItem>> listShipFoods;
  std::vector<FoodData> listFoods;  // The order: an entry a unit, as they were added.
  int totalCost = 0;
  bool isOnDelivery = false;
};

}  // namespace korva
