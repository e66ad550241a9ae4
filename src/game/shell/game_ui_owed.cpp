// What an end of the app kept from the player, given at the first Home of the next run.
#include <fmt/core.h>

#include "engine/core/per_run.h"
#include "game/core/data_controller.h"
#include "game/rewards/ui_blind_bag.h"
#include "game/rewards/ui_lucky_spin.h"
#include "game/shell/game_ui_controller.h"

namespace korva {
namespace {

// Within a run, what is owed is given by its own screen.
PerRun<bool> isOwedLookedAt{false};

}  // namespace

void GameUIController::GiveOwed() {
  if (std::exchange(*isOwedLookedAt, true) || Owed().IsEmpty()) return;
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

  if (coins > 0) GiveBack(coins, reasons.size() == 1 ? reasons[0] : fmt::format("Kept for you: +{} Coin", coins));
  if (owed.Bags > 0) uiBlindBag->ShowUp(false);  // Its prize pays off the debt.
}

void GameUIController::GiveBack(int coins, std::string_view notice) {
  ShowNotice(notice);
  ShowRewardCoin(coins, {});
  ShowFlyingCoinsFrom(GetRewardCoinTransform(), coins / kCoinsPerIcon,
                      {this, [this, coins] { UpdateCoin({}, coins); }});
}

}  // namespace korva
