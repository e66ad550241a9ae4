#include "game/rewards/ui_daily_bonus.h"

#include "engine/assets/assets.h"
#include "engine/device/calendar.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/asset_controller.h"
#include "game/core/constants.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/task_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/rewards/ui_daily_bonus_item.h"
#include "game/shell/canvas_gate.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/motion.h"

namespace korva {
namespace {

namespace Key = Constants::Prefs;

constexpr float kFadeTime = 0.2f, kHiddenScale = 0.6f, kInactiveAlpha = 0.5f, kBubbleDelay = 1;

bool IsRewardPending() { return GlobalController::RewardDay < GlobalController::LoginDay; }

}  // namespace

void UIDailyBonus::LoadAheadIfDue() const {
  const bool isDue = IsRewardPending() || DataController::Instance()->DaysSinceLastLogin().value_or(gap) >= 1;
  if (!isDue || !IsPrefOn(Key::Ftue)) return;
  for (const DailyBonusItem& item : listDailyBonusItemData) {
    if (!item.Category() || item.Type == DailyBonusType::Skin) continue;
    const auto& decor = AssetController::Instance()->Decors.at(*item.Category())->ListDecorItems.at(item.Value);
    if (decor->AvatarSprite) Assets::Prefetch(*decor->AvatarSprite);
  }
}

void UIDailyBonus::CheckAndShow() {
  gap = DataController::Instance()->DaysSinceLastLogin().value_or(gap);
  if (gap >= 1 && !IsRewardPending()) {
    ++*GlobalController::LoginDay;  // Only the claim saves it.
    // The first mission must be claimed to get on with the game, and its claim deals the next list. A list is dealt
    // once a day: the login day is saved only by the claim, so a relaunch before it comes this way again.
    TaskController& tasks = *TaskController::Instance();
    if (SavedGame().DayIndex > 0 && !tasks.IsFirstRewardWaiting() && !tasks.IsDealtToday()) tasks.ResetTaskList();
  }
  if (IsRewardPending() && IsPrefOn(Key::Ftue)) Show();
  Prefs::SetInt(Key::Ftue, 1);
}

void UIDailyBonus::Show() {
  if (!Calendar::Parse(Prefs::GetString(Key::LastLogin)))
    Prefs::SetString(Key::LastLogin, Calendar::Format(Calendar::Today()));
  currentDay = GlobalController::LoginDay % CellCount();
  SetRewardData();
  for (int day = 0; day < CellCount(); ++day)
    listDailyBonusItems[day]->SetUp(day, currentDay, listDailyBonusItemData.at(day));
  if (!IsRewardPending()) {
    if (gap <= 0) listDailyBonusItems[currentDay]->SetClaimed(false);
    SetButtonClaimActive(false);
  }

  canHide = true;
  Tween::Cancel(content);
  GrowFrom(content, kHiddenScale, kFadeTime);
  CanvasGate::FadeIn(canvas, kFadeTime);
}

void UIDailyBonus::SetRewardData() {
  currentDayData = listDailyBonusItemData.at(currentDay);
  nextDayData = currentDay + 1 < CellCount() ? listDailyBonusItemData.at(currentDay + 1) : DailyBonusItem{.Value = -1};
  SetButtonClaimActive(true);
}

void UIDailyBonus::Claim() {
  if (!IsRewardPending()) return;
  SetButtonClaimActive(false);
  listDailyBonusItems[currentDay]->SetClaimed(true);
  if (currentDayData.GivesCoins()) GrantCoins();
  if (const auto category = currentDayData.Category()) GrantItem(*category);

  DataController& data = *DataController::Instance();
  GlobalController::RewardDay = *GlobalController::LoginDay;
  data.LastLogin = Calendar::Format(Calendar::Today());
  gap = 0;
  Prefs::SetInt(Key::RewardDay, GlobalController::RewardDay);
  Prefs::SetString(Key::LastLogin, data.LastLogin);
  Prefs::SetInt(Key::LoginDay, GlobalController::LoginDay);
  data.SaveData();
}

void UIDailyBonus::GrantCoins() {
  const int amount = currentDayData.Value;
  const bool hasBag = currentDayData.Type == DailyBonusType::CoinMix;
  const ObjectRef cell = listDailyBonusItems[currentDay];
  canHide = !hasBag;  // The bag opens when the coins have landed.
  SavedGame().AddCoin(amount);
  if (hasBag) ++Owed().Bags;  // In the claim's flush, with the coins.
  Hub().ShowRewardCoin(amount, cell);
  const auto onLanded = [this, amount, hasBag] {
    Hub().UpdateCoin({}, amount);
    canHide = true;
    if (!hasBag) return;
    Hide();
    Hub().OpenOwedBlindBag();
  };
  Hub().ShowFlyingCoinsFrom(cell, amount / GameUIController::kCoinsPerIcon, {this, onLanded});
}

void UIDailyBonus::GrantItem(int category) const {
  AssetController::Instance()->ClaimDecorItemID(category, currentDayData.Value);
  Prefs::SetInt(Key::NoticeDecor, 1);
  Prefs::SetInt(Key::DecorTabNotice, category);
}

void UIDailyBonus::Hide() {
  if (!canHide) return;
  CanvasGate::FadeOut(canvas, kFadeTime);
  Tween::Scale(content, kHiddenScale, kFadeTime);
  Hub().ShowHomeUnlockedButtons();
  Hub().RefreshHome();
  // Going live can bring the bonus up over the fan page, which has no bubble.
  if (GlobalController::CurrentStage == StageScreen::Home) Character().ShowTaskDialog(kBubbleDelay);
}

void UIDailyBonus::SetButtonClaimActive(bool isActive) {
  const int look = isActive ? 0 : 1;
  btnClaim->raycastTarget = isActive;
  btnClaim->sprite = btnClaimStates[look];
  txtClaim->style = btnClaimTextFontAssets[look];
  txtClaim->color.a = isActive ? 1 : kInactiveAlpha;
}

}  // namespace korva
