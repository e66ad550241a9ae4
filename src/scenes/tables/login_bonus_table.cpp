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

LoginBonusTable ReadLoginBonus(const TableEntry& table) {
  const TableEntry substitute = table.Member("InPlaceOfOwned");
  LoginBonusTable bonus{.inPlaceOfOwned = ReadReward(substitute)};
  substitute.Require(bonus.inPlaceOfOwned.Type == DailyBonusType::Coin, "must be coins");
  for (const TableEntry& day : table.Member("Days").Items(LoginBonusTable::kDays, LoginBonusTable::kDays))
    bonus.days.push_back(ReadReward(day));
  return bonus;
}

}  // namespace korva
