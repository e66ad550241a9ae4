// What one day of the login bonus gives.
#pragma once

#include <optional>

#include "game/core/shop_item_data.h"

namespace korva {

// CoinMix is coins and then a free mystery bag. Pet gives nothing.
KORVA_ENUM(DailyBonusType, Coin, Skin, Pet, DecorWall, DecorTable, DecorFood, CoinMix)

struct DailyBonusItem {
  DailyBonusType Type = DailyBonusType::Coin;
  int Value = 0;   // The coins, or the item's ID.
  SpriteRef Icon;  // The picture of the coins.

  bool GivesCoins() const { return Type == DailyBonusType::Coin || Type == DailyBonusType::CoinMix; }
  // The decor category of the item that it gives, if it gives one.
  std::optional<int> Category() const {
    switch (Type) {
      case DailyBonusType::Skin: return static_cast<int>(ItemType::Skin);
      case DailyBonusType::DecorWall: return static_cast<int>(ItemType::DecorWall);
      case DailyBonusType::DecorTable: return static_cast<int>(ItemType::DecorTable);
      case DailyBonusType::DecorFood: return static_cast<int>(ItemType::DecorFood);
      default: return std::nullopt;
    }
  }
};

}  // namespace korva
