// The decor catalogue's records: outfits, wall, table and food decor, and pets.
#pragma once

#include "engine/core/enum.h"
#include "engine/graphics/sprite.h"

namespace korva {

// The category numbers, which are also the positions in the saved decor lists.
KORVA_ENUM(ItemType, Skin, DecorWall, DecorTable, DecorFood, Pet)
enum class DecorType { Skin, Wall, Table, Food, Pet };

KORVA_ENUM(UnlockConditions, Coin, VideoReward, Level, DailyLogin, Key, ComingSoon)

// Stands in the pet category's owned list, and as its item in use, for having none.
inline constexpr int kNoPet = -1;

struct ShopItemData {
  int ID = 0;  // Its position in its category.
  ItemType Type = ItemType::Skin;
  SpriteRef AvatarSprite;
  SpriteRef Thumbnail;  // For lists and prizes. It is the avatar too, unless that is a tile of the room.
  UnlockConditions UnlockBy = UnlockConditions::Coin;
  int ValueInCoin = 0;  // The price of one unlock unit.
  int LevelLimit = 0;
  float AttackRange = 0;
  int UCTotal = 1;    // Unlock units needed.
  int ucCurrent = 0;  // Those collected in this run; not saved, so ownership is told by the owned lists.
  std::string UCDesc;

  int UCCurrent() const;
  bool IsUnlocked() const;
};

struct CollectionDecoData {
  int DecoID = 0;
  SpriteRef AvatarOn, AvatarOff;
  std::vector<std::shared_ptr<ShopItemData>> ListDecorItems;
  std::string AnimSkin;
};

}  // namespace korva
