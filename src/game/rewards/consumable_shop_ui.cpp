#include "game/rewards/consumable_shop_ui.h"

#include "engine/ui/auto_layout.h"
#include "engine/ui/scroll_view.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_button.h"

namespace korva {
namespace {

constexpr float kFadeTime = 0.2f;

}  // namespace

void ConsumableShopUI::Layout() {
  if (!scalingItem) return;
  scalingItem->SetScale(scalingFactor);
  AutoLayout::ForceRebuild(scrollRect->content);
}

void ConsumableShopUI::SetUp() {
  for (const auto& bundle : bundles) {
    bundle->OfferWith({this, &ConsumableShopUI::OnGet});
    dictBundles[bundle->BundleID] = bundle;
  }
}

void ConsumableShopUI::ShowUp() {
  if (std::exchange(isOpen, true)) return;  // Or the hidden settings button would be remembered as hidden.
  CanvasGate::FadeIn(canvas, kFadeTime);
  scrollRect->SetVerticalNormalizedPosition(1);
  isBtnSettingActive = btnSetting->IsActiveSelf();
  btnSetting->SetActive(false);
  btnCoinPlus->SetActive(false);
  buttonCoinField->SetEnabled(false);
  Ads().HoldMRECFor(object());  // That of a panel underneath would hang over the bundles.
}

void ConsumableShopUI::Hide() {
  if (!std::exchange(isOpen, false)) return;
  CanvasGate::FadeOut(canvas, kFadeTime);
  btnSetting->SetActive(isBtnSettingActive);
  btnCoinPlus->SetActive(true);
  buttonCoinField->SetEnabled(true);
  Ads().HoldMRECFor({});
}

void ConsumableShopUI::OnGet(Ref<ConsumableShopBundle> item) {
  for (const ConsumableBundle& content : item->BundleData) {
    if (content.Type != ConsumableType::Coin) continue;
    const int amount = content.Amount;
    SavedGame().AddCoin(amount);
    Hub().ShowRewardCoin(amount, item);
    Hub().ShowFlyingCoinsFrom(item, amount, {this, [amount] { Hub().UpdateCoin({}, amount); }});
    SaveGame();
  }
}

}  // namespace korva
