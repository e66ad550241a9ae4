// The mini mart: foods are picked from the shelves into a cart, scanned at the desk, paid for, and taken to a live.
// The desk's half is in ui_mini_mart_desk.cpp.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animator/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/scene/object.h"
#include "game/core/food_data.h"
#include "game/core/task_data.h"

namespace korva {

class CheckoutScanner;
class FoodDataController;
class Image;
class ScrollView;
class Text;
class UICheckItem;
class UIMiniMartItem;
class UIOnCartItem;

class UIMiniMart : public Component {
 public:
  Ref<CanvasGroup> canvas;  // Of alpha 0 exactly while the mart is closed.
  std::vector<ObjectRef> uiToToggles;
  ObjectRef btnExit;

  // The way in. The front, which holds the doors, is walked through as they open.
  Ref<Image> doorCover;
  Ref<CanvasGroup> shopFront;
  std::array<Ref<Image>, 2> doors;  // Left and right.
  ObjectRef tapToOpen;
  ClipRef sfxDoors;

  // The shelves and the cart.
  ObjectRef mart;
  Ref<ScrollView> Scroll;
  std::vector<Ref<UIMiniMartItem>> items;
  bool refreshItem = false;  // For edit mode: collects the items and lays them out.
  ObjectRef taskDialog;
  Ref<Image> taskGoalIcon;
  AnimatorControllerRef TaskItemAnim;
  ObjectRef Cart, CartItemPlaceholder, btnNext;
  Ref<Text> txtCount, txtPriceCart;
  int requiredTotal = 0;
  ClipRef sfxItemPick;

  // The desk.
  ObjectRef checkoutCounter, scanPlace;
  Vec2 scanPlaceRange{3, 1};  // World units.
  Ref<CheckoutScanner> scanner;
  Ref<UICheckItem> checkItem;  // A hidden row of the receipt, to be copied.
  Ref<Text> txtPriceCheck, txtTotalPrice;
  Ref<CanvasGroup> purchaseConfirmCanvas;
  ClipRef sfxScanItem, sfxPurchase;

  void Show();
  void Hide();
  void OnExitTap();
  void OnTapDoor();
  // Of type None when no mission asks for a food of the mart.
  const TaskData& Task() const { return task; }

  // Admits one pick, or tells the player why not.
  bool OnItemSelect(int id, bool isPetFood);
  // Whether the cart takes one more item; when it does not, says so.
  bool HasRoom() const;
  void OnItemAdded(Ref<UIOnCartItem> item);
  // Takes the last item out.
  void OnTapCart();
  void UpdateCartStatus();

  void OnProceedToPayment();
  void OnItemScanned(Ref<UIOnCartItem> item);
  void OnPurchaseComplete();
  void SetScannerActive(bool isActive);

  void OnValidate() override;
  // What the shelves hold but for the pet treats, in shelf order and each food once.
  std::vector<FoodData> GetListMiniMartFoods(FoodDataController& foodDataController) const;

 private:
  void Open();
  void ShutDoors();
  void OnCartChanged();
  void ClearDesk();
  void OpenDesk();
  void OnScannedItemGone();
  bool IsAllScanned() const;
  Routine CoStartMukbang();

  TaskData task;
  std::vector<Ref<UIOnCartItem>> listItems;  // In the order of picking.
  int numItems = 0;
  int totalPrice = 0;  // Of the cart at the shelves, and of what is scanned at the desk.
  std::map<std::string, Ref<UICheckItem>> listCheckoutItems;
  int numScannedItems = 0;
  bool isDone = false;  // Paid.
};

}  // namespace korva
