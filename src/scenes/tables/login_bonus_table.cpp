#include "scenes/tables/login_bonus_table.h"

namespace korva {
namespace {

DailyBonusItem ReadReward(const TableEntry& entry) {
  DailyBonusItem reward{.Type = entry.Enum<DailyBonusType>("Type")};
  if (const auto category = reward.Category()) {
    const int items = TableEntry("decor").Items().at(*category).Member("ListDecorItems").Items().size();
    reward.Value = entry.Int("Value", 0, items - 1);
  } else {
    entry.Require(reward.GivesCoins(), "gives nothing");
    reward.Value = entry.Int("Value", 1);
    reward.Icon = entry.Member("Icon").Sprite();
  }
  return reward;
}

}  // namespace

std::vector<DailyBonusItem> ReadLoginBonus(const TableEntry& table) {
  std::vector<DailyBonusItem> rewards;
  for (const TableEntry& day : table.Items(kLoginBonusDays, kLoginBonusDays)) rewards.push_back(ReadReward(day));
  return rewards;
}

}  // namespace korva
