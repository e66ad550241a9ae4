#include "game/core/shop_item_data.h"

#include "game/core/data_controller.h"
#include "game/core/global_controller.h"

namespace korva {

int ShopItemData::UCCurrent() const {
  return UnlockBy == UnlockConditions::Level && DataController::Instance() ? SavedGame().DayIndex : ucCurrent;
}

bool ShopItemData::IsUnlocked() const { return GlobalController::Instance()->ForTesting || UCCurrent() >= UCTotal; }

}  // namespace korva
