// What an end of the app kept from the player, given at the first Home of the next run.
#include <fmt/core.h>

#include "engine/core/per_run.h"
#include "engine/core/toolchain.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/rewards/day_up_ui.h"
#include "game/rewards/ui_blind_bag.h"
#include "game/rewards/ui_daily_bonus.h"
#include "game/rewards/ui_lucky_spin.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/ui_home.h"

namespace korva {
namespace {

// Within a run, what is owed is given by its own screen.
PerRun<bool> isOwedLookedAt{false};

// How often a gift that waits for Home to be clear looks again.
constexpr float kClearRetry = 0.1f;
// From one notice's coins landing to the next notice, so that each is read.
constexpr float kNoticeGap = 1;

// On screen, or on its way in or out.
bool IsUp(const Ref<CanvasGroup>& screen) { return screen && (screen->alpha > 0 || screen->blocksRaycasts); }

}  // namespace

bool GameUIController::IsHomeClear() const {
  return GlobalController::CurrentStage == StageScreen::Home && !cover->raycastTarget && !CurrentPopup &&
         !IsUp(dayUp->canvas) && !IsUp(uiDailyBonus->canvas) && !IsUp(uiBlindBag->canvas) &&
         ranges::none_of(homeUI->screensOver, IsUp);
}

// The new day's screen, the login gift and a bag being torn come first: what is owed waits until they have closed.
// A bag that the gift gives meanwhile is torn by then, and the bag reopens by itself while any more are owed.
void GameUIController::GiveOwed() {
  if (*isOwedLookedAt) return;
  if (Owed().IsEmpty()) return void(*isOwedLookedAt = true);
  CancelInvoke(&GameUIController::GiveOwed);
  if (!IsHomeClear()) return Invoke(&GameUIController::GiveOwed, kClearRetry);
  *isOwedLookedAt = true;
  OwedRecord& owed = Owed();
  int coins = 0;
  std::vector<std::string> reasons;
  const auto add = [&](int amount, std::string_view reason) {
    if (amount <= 0) return;
    coins += amount;
    reasons.push_back(fmt::format("{}: +{} Coin", reason, amount));
  };
  add(std::exchange(owed.LiveReward, 0), "Live reward");
  add(std::exchange(owed.Order, 0), "Order refunded");
  add(uiLuckySpin->GiveUnpaid(std::exchange(owed.WheelGift, 0)), "Lucky Spin");
  SavedGame().AddCoin(coins);
  SaveGame();  // Given once: the coins and the cleared debts in one flush.

  if (owed.Bags > 0) uiBlindBag->ShowUp(false);  // Its prize pays off the debt. The coins' notice waits for it.
  if (coins > 0) GiveBack(coins, reasons.size() == 1 ? reasons[0] : fmt::format("Kept for you: +{} Coin", coins));
}

void GameUIController::GiveBack(int coins, std::string_view notice) {
  givenBack.emplace_back(coins, notice);
  if (givenBack.size() == 1) ShowGivenBack();  // Else it follows those before it.
}

void GameUIController::ShowGivenBack() {
  if (!IsHomeClear()) return Invoke(&GameUIController::ShowGivenBack, kClearRetry);
  const int coins = givenBack.front().first;
  ShowNotice(givenBack.front().second);
  ShowRewardCoin(coins, {});
  ShowFlyingCoinsFrom(GetRewardCoinTransform(), coins / kCoinsPerIcon, {this, [this, coins] {
                                                                          UpdateCoin({}, coins);
                                                                          givenBack.erase(givenBack.begin());
                                                                          if (!givenBack.empty())
                                                                            Invoke(&GameUIController::ShowGivenBack,
                                                                                   kNoticeGap);
                                                                        }});
}

}  // namespace korva
