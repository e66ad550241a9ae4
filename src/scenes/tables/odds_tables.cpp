#include "scenes/tables/odds_tables.h"

#include <fmt/format.h>

#include "game/rewards/ui_blind_bag.h"
#include "game/rewards/ui_lucky_spin.h"

namespace korva {
namespace {

std::vector<float> ReadRates(const TableEntry& list, const std::vector<TableEntry>& entries, float total) {
  constexpr float kTolerance = 1e-4f;
  std::vector<float> rates;
  float sum = 0;
  for (const TableEntry& entry : entries) {
    entry.Require(entry.Number() >= 0, "is negative");
    sum += rates.emplace_back(entry.Number());
  }
  list.Require(std::abs(sum / total - 1) < kTolerance, fmt::format("does not add up to {}", total));
  return rates;
}

}  // namespace

void ReadWheelTable(const TableEntry& table, UILuckySpin& wheel) {
  wheel.numberOfGift = UILuckySpin::kSpecialGift;
  const TableEntry rates = table.Member("rates");
  wheel.gifts.clear();
  for (float rate : ReadRates(rates, rates.Items(wheel.numberOfGift, wheel.numberOfGift), UILuckySpin::kDraws)) {
    wheel.gifts.push_back({.rate = rate});
  }
  wheel.OnValidate();

  const std::array coins{&wheel.coinReward_1, &wheel.coinReward_2, &wheel.coinReward_3, &wheel.coinReward_4,
                         &wheel.coinReward_5};
  const auto amounts = table.Member("coinRewards").Items(coins.size(), coins.size());
  for (std::size_t i = 0; i < coins.size(); ++i) {
    amounts[i].Require(amounts[i].Number() >= 1 && amounts[i].Number() <= TableEntry::kLargest,
                       "is no amount of coins");
    *coins[i] = static_cast<int>(amounts[i].Number());
  }
}

void ReadBagTable(const TableEntry& table, UIBlindBag& bag) {
  const TableEntry rates = table.Member("rewardRates");
  std::vector<TableEntry> byKind;
  for (std::string_view kind : EnumNames<RewardType>()) byKind.push_back(rates.Member(std::string(kind).c_str()));
  bag.rewardRates = ReadRates(rates, byKind, 1);
  const int fewest = table.Int("fewestCoins", 1);
  bag.coinRewardRange = {fewest, table.Int("mostCoins", fewest)};
}

}  // namespace korva
