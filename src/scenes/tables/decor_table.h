// The decor catalogue's table.
#pragma once

#include "game/core/shop_item_data.h"
#include "scenes/tables/table_entry.h"

namespace korva {

class AssetController;

std::vector<std::shared_ptr<CollectionDecoData>> ReadDecor(const TableEntry& table);

void LoadDecorTable(AssetController& assets);

}  // namespace korva
