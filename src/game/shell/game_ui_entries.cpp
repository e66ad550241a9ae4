// The hub's ways into its notices, dialogs and feature screens.
#include "engine/graphics/particle_system.h"
#include "engine/storage/prefs.h"
#include "game/cooking/mini_game.h"
#include "game/core/constants.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/live/ui_reward_message.h"
#include "game/rewards/collection_room.h"
#include "game/rewards/consumable_shop_ui.h"
#include "game/rewards/ui_blind_bag.h"
#include "game/rewards/ui_daily_bonus.h"
#include "game/rewards/ui_daily_mission.h"
#include "game/rewards/ui_lucky_spin.h"
#include "game/services/analytics_controller.h"
#include "game/shell/confirm_popup.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_home.h"
#include "game/shell/ui_new_item.h"
#include "game/shell/ui_notice.h"
#include "game/shell/ui_offer.h"
#include "game/shell/ui_rate_us.h"
#include "game/shopping/ui_mini_mart.h"
#include "game/shopping/ui_ship_food.h"

namespace korva {
namespace {

constexpr float kDecorCoverTime = 0.3f;

}  // namespace

void GameUIController::ShowNotice(std::string_view notice) { uiNotice->Show(notice, nullptr); }

// The type decides whether `s` counts. Live sushi uses it, or iconSushi when it is null; shopping
// and shipping pass it on even when null; the mini game and the decor types ignore it for the
// hub's own icons. Any other type shows nothing.
void GameUIController::ShowMissionCompleteNotice(std::string_view notice, TaskType type, SpriteRef s) {
  switch (type) {
    case TaskType::LiveSushiMaking: return missionCompleteNotice->Show(notice, s ? s : iconSushi);
    case TaskType::MinimartShopping:
    case TaskType::PetFoodShopping:
    case TaskType::FoodShipping: return missionCompleteNotice->Show(notice, s);
    case TaskType::MiniGame: return missionCompleteNotice->Show(notice, iconMiniGame);
    case TaskType::DecorSkin: return missionCompleteNotice->Show(notice, iconSkin);
    case TaskType::DecorPet: return missionCompleteNotice->Show(notice, iconPet);
    default: return;
  }
}

// Callers share this one popup, so its texts and action are set afresh before each showing.
void GameUIController::ShowConfirmPopup(std::string_view confirmText, std::string_view confirmButtonText,
                                        SpriteRef iconSprite, Action onConfirm) {
  confirmPopup->SetUp(confirmText, confirmButtonText, iconSprite, onConfirm);
  confirmPopup->Show();
}

void GameUIController::ShowMartExitConfirmPopup(std::string_view confirmText, std::string_view confirmButtonText,
                                                Action onConfirm) {
  martExitConfirmPopup->SetUp(confirmText, confirmButtonText, nullptr, onConfirm);
  martExitConfirmPopup->Show();
}

// Agreeing does not run the action. It opens the shop, which takes the action as its
// OnBundlePurchaseSuccess. The lambda holds its own copy, because it runs after this call has
// returned.
void GameUIController::ShowCoinNoticePopup(Action onPurchaseCoinSuccess) {
  coinNoticePopup->SetUp("Not enough Coin. Do you want to purchase more?", "Yes", nullptr,
                         {this, [=, this] { ShowConsumableShop(onPurchaseCoinSuccess); }});
  coinNoticePopup->Show();
}

// The first step to a bag: confirming leads to WatchAdsGetBlindBag, whose video calls back
// ShowBlindBagUnlock. The event is logged when the question opens, whatever the answer.
void GameUIController::ShowBlindBagConfirm() {
  blindBagConfirm->SetUp("Watch Ads to get one Mysterious Bag?", "GET", nullptr,
                         {this, &GameUIController::WatchAdsGetBlindBag});
  blindBagConfirm->Show();
  LogEvent("blind_bag_enter");
}

void GameUIController::WatchAdsGetBlindBag() {
  Ads().ShowRewardedVideo({this, &GameUIController::ShowBlindBagUnlock}, "Get Blind Bag");
}

void GameUIController::ShowBlindBagUnlock() {
  // The debt is counted and saved before the bag opens. If the app ends in between, Bags is still
  // 1 in the save, and GiveOwed opens the bag at the first Home of the next run.
  ++Owed().Bags;  // Paid for, by a video or a spin, and not yet torn.
  SaveGame();
  OpenOwedBlindBag();
}

// Leaves Owed().Bags as it is, so the bag must have been counted before. GiveOwed opens its bags
// on uiBlindBag directly and does not log this event.
void GameUIController::OpenOwedBlindBag() {
  uiBlindBag->ShowUp(false);
  LogEvent("ads_unlock_blind_bag");
}

void GameUIController::ShowNewItem(SpriteRef s, const std::string& skin, RigRef asset, bool fromBlindBag,
                                   int category) {
  uiNewItem->SetUp(s, skin, asset, fromBlindBag, category);
  uiNewItem->Show();
}

void GameUIController::ShowCoinOfferPopup(Callback<Ref<ConsumableShopBundle>> onGetCoinCallback) {
  // Replaces the action of the previous caller, so it is set before the popup can be used.
  coinOfferPopup->onGetAction = onGetCoinCallback;
  coinOfferPopup->Show();
}

void GameUIController::ShowRateUs() { rateUI->Show(); }
void GameUIController::ShowRewardMessage(const std::string& requestName, int reward) {
  uiRewardMessage->ShowUp(requestName, reward);
}
void GameUIController::HideRewardMessage() { uiRewardMessage->Hide(); }

void GameUIController::ShowConfetti() {
  if (eVictory) eVictory->Play();
}

// Screens for missions also come through here from ShowScreenFor, so they bring the interstitial
// and the preference with them. Writing the preference again at a later opening changes nothing.
void GameUIController::ShowMiniMartUI() {
  miniMartUI->Show();
  Ads().ShowInterstitial("Show Minimart");
  Prefs::SetInt(Constants::Prefs::MinimartUnlocked, 1);
}

void GameUIController::ShowDeliveryUI() {
  shipFoodUI->Show();
  Ads().ShowInterstitial("Show Delivery");
}

void GameUIController::ShowDecorUI() {
  // Hides the badge only. RefreshHome sets it again from the NoticeDecor preference, which is not
  // touched here.
  noticeDecor->SetActive(false);
  // Its outfits are a page each, which the cover brings before the room shows.
  ShowLevelBreak({decorUI, &CollectionRoom::Show}, kDecorCoverTime, 0, true);
  // Runs at once, while the cover is still fading in. The room itself shows 0.3 seconds later,
  // when the cover is full, and the cover then takes another 0.3 to lift.
  Character().HideTaskDialog();
  Ads().ShowInterstitial("Show Decor");
}

void GameUIController::ShowDailyMission() {
  dailyMission->SetUp(iconMiniGame, iconSkin, iconSushi, iconDecorPet, {});
  dailyMission->Show();
  // Lasts until the next RefreshHome, which works the badge out again from the tasks.
  noticeMission->SetActive(false);
}

// The action may be empty, as it is from OnButtonCoinPlus; assigning it still clears the one that
// an earlier caller left.
void GameUIController::ShowConsumableShop(Action onPurchase) {
  consumableShop->OnBundlePurchaseSuccess = onPurchase;
  consumableShop->ShowUp();
}

void GameUIController::ShowMiniGameUI() { uiMiniGame->Show(); }
void GameUIController::ShowLuckySpin() { uiLuckySpin->Show(); }
void GameUIController::HideConsumableShop() { consumableShop->Hide(); }
void GameUIController::CheckAndShowDailyBonus() { uiDailyBonus->CheckAndShow(); }
void GameUIController::ShowSushiLivestream() { homeUI->ShowSushiLivestream(); }
void GameUIController::ShowHomeUnlockedButtons() { homeUI->ShowUnlockedButtons(); }
bool GameUIController::CheckUnlockedMinimart() { return homeUI->CheckUnlockedMinimart(); }

// Goes through the same entries as the rest of the game, with their covers and interstitials. Both
// shopping types lead to the mart and both decor types to the decor room; a type not listed opens
// nothing.
void GameUIController::ShowScreenFor(TaskType type) {
  switch (type) {
    case TaskType::LiveSushiMaking: return ShowSushiLivestream();
    case TaskType::MinimartShopping:
    case TaskType::PetFoodShopping: return ShowMiniMartUI();
    case TaskType::FoodShipping: return ShowDeliveryUI();
    case TaskType::MiniGame: return ShowMiniGameUI();
    case TaskType::DecorSkin:
    case TaskType::DecorPet: return ShowDecorUI();
    default: return;
  }
}

}  // namespace korva
