// The login bonus's table.
#pragma once

#include "game/rewards/daily_bonus_item.h"
#include "scenes/tables/table_entry.h"

namespace korva {

struct LoginBonusTable {
  static constexpr int kDays = 7;

  std::vector<DailyBonusItem> days;
  DailyBonusItem inPlaceOfOwned;
};

// Items are checked against the decor catalogue's table.
LoginBonusTable ReadLoginBonus(const TableEntry& table);

}  // namespace korva
