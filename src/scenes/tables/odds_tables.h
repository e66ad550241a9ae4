// The tables of the games of chance. Their odds must cover every draw.
#pragma once

#include "scenes/tables/table_entry.h"

namespace korva {

class UIBlindBag;
class UILuckySpin;

void ReadWheelTable(const TableEntry& table, UILuckySpin& wheel);
void ReadBagTable(const TableEntry& table, UIBlindBag& bag);

}  // namespace korva
