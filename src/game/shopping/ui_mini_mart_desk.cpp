// The mart's checkout desk: scanning, the receipt and the payment.
#include "engine/core/random.h"
#include "engine/core/toolchain.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "game/core/data_controller.h"
#include "game/core/stage_controller.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/haptic_controller.h"
#include "game/shell/sound_controller.h"
#include "game/shopping/checkout_scanner.h"
#include "game/shopping/ui_check_item.h"
#include "game/shopping/ui_mini_mart.h"
#include "game/shopping/ui_on_cart_item.h"

namespace korva {
namespace {

constexpr float kDeskCoverTime = 0.1f, kPayPanelFadeTime = 0.1f, kPauseBeforeLive = 0.5f;

// A random place along the desk, from -0.5 to 0.5. One that would bury an item under another is drawn again.
float DrawClearOf(const std::vector<float>& taken) {
  constexpr float kLeastGap = 0.17f;
  constexpr int kMostDraws = 50;
  float place = 0;
  for (int draw = 0; draw < kMostDraws; ++draw) {
    place = Random::Range(-0.5f, 0.5f);
    if (ranges::none_of(taken, [&](float other) { return std::abs(other - place) < kLeastGap; })) break;
  }
  return place;
}

}  // namespace

void UIMiniMart::ClearDesk() {
  for (const auto& [id, row] : std::exchange(listCheckoutItems, {})) Destroy(row);
  totalPrice = numScannedItems = 0;
  txtPriceCheck->SetText("0");
  checkoutCounter->SetActive(false);
  // Left up by an earlier visit, the panel would let this cart be paid unscanned.
  CanvasGate::Set(purchaseConfirmCanvas, false);
  SetScannerActive(false);
}

void UIMiniMart::OnProceedToPayment() {
  Ads().ShowInterstitial("Minimart Checkout");
  Hub().ShowLevelBreak({this, &UIMiniMart::OpenDesk}, kDeskCoverTime, 0, true);
}

void UIMiniMart::OpenDesk() {
  totalPrice = 0;
  mart->SetActive(false);
  checkoutCounter->SetActive(true);
  std::vector<float> taken;
  for (const auto& item : listItems) {
    item->EndFlight();
    item->object()->SetParent(scanPlace, false);
    const Vec2 fraction{taken.emplace_back(DrawClearOf(taken)), Random::Range(-0.5f, 0.5f)};
    item->object()->SetPosition(Vec2(scanPlace->Position()) + fraction * scanPlaceRange);
    item->ArrangeOnCheckDesk();
  }
}

void UIMiniMart::SetScannerActive(bool isActive) { scanner->SetActive(isActive); }

void UIMiniMart::OnItemScanned(Ref<UIOnCartItem> item) {
  if (!item->IsHeld()) return;
  PlaySound(sfxScanItem);
  HapticController::TriggerHaptic(HapticType::Selection);
  item->OnScanSuccess({this, &UIMiniMart::OnScannedItemGone});

  const FoodData& food = item->Food();
  // A pet treat and a food may share their identifier, and still be two things with two prices.
  Ref<UICheckItem>& row = listCheckoutItems[(item->IsPetFood ? "Pet " : "") + item->ID()];
  if (row) {
    row->UpdateQuantity();
  } else {
    row = Instantiate(checkItem, checkItem->object()->parent());
    row->object()->name = item->ID();
    row->object()->SetActive(true);
    row->SetUp(food.Name, food.Price);
  }
  totalPrice += food.Price;
  for (const auto& text : {txtPriceCheck, txtTotalPrice}) text->SetText(std::to_string(totalPrice));
}

void UIMiniMart::OnScannedItemGone() {
  ++numScannedItems;
  if (IsAllScanned()) CanvasGate::FadeIn(purchaseConfirmCanvas, kPayPanelFadeTime, {this, [this] { isDone = false; }});
}

bool UIMiniMart::IsAllScanned() const { return !listItems.empty() && numScannedItems == std::ssize(listItems); }

void UIMiniMart::OnPurchaseComplete() {
  if (isDone || !IsAllScanned()) return;
  // The coin shop can spend coins after the picks were admitted.
  if (SavedGame().Coin < totalPrice) return Hub().ShowCoinNoticePopup({this, &UIMiniMart::OnPurchaseComplete});

  isDone = true;
  purchaseConfirmCanvas->blocksRaycasts = false;
  btnExit->SetActive(false);
  SavedGame().AddCoin(-totalPrice);
  Owed().Order += totalPrice;  // Refunded by the next start, if the live does not eat it.
  SaveGame();
  PlaySound(sfxPurchase);
  Hub().UpdateCoin({}, -totalPrice, GameUIController::kCountTime, {this, [this] { StartCoroutine(CoStartMukbang()); }});
  Ads().ShowInterstitial("Minimart Complete");
}

Routine UIMiniMart::CoStartMukbang() {
  std::vector<FoodData> foods;
  for (const auto& item : listItems) foods.push_back(item->Food());
  co_await WaitSeconds{kPauseBeforeLive};
  StageController::Instance()->StartLiveMukbang(std::move(foods), TaskType::MinimartShopping, nullptr);
}

}  // namespace korva
