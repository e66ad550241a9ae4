// The login bonus's table.
#pragma once

#include "game/rewards/daily_bonus_item.h"
#include "scenes/tables/table_entry.h"

namespace korva {

inline constexpr int kLoginBonusDays = 7;

// A reward for each day. Items are checked against the decor catalogue's table.
std::vector<DailyBonusItem> ReadLoginBonus(const TableEntry& table);

}  // namespace korva
