#include "scenes/tables/decor_table.h"

#include "engine/skeleton/rig.h"
#include "game/core/asset_controller.h"

namespace korva {
namespace {

ShopItemData ReadItem(const TableEntry& entry, ItemType type, int id) {
  // Outfits and pets are shown by their rigs.
  const bool isPicture = type != ItemType::Skin && type != ItemType::Pet;
  entry.Require(type != ItemType::Skin || Assets::Rig("character")->FindSkin("outfit_" + std::to_string(id)) >= 0,
                "has no skin in the character's rig");
  const SpriteRef avatar = isPicture ? entry.Member("AvatarSprite").Sprite() : nullptr;
  return {
      .ID = id,
      .Type = type,
      .AvatarSprite = avatar,
      .Thumbnail = entry.Has("Thumbnail") ? entry.Sprite("Thumbnail") : avatar,
      .UnlockBy = entry.Enum<UnlockConditions>("UnlockBy"),
      .ValueInCoin = entry.Int("ValueInCoin"),
      .LevelLimit = entry.Int("LevelLimit"),
  };
}

}  // namespace

std::vector<std::shared_ptr<CollectionDecoData>> ReadDecor(const TableEntry& table) {
  std::vector<std::shared_ptr<CollectionDecoData>> categories;
  const int count = EnumNames<ItemType>().size();
  for (const TableEntry& entry : table.Items(count, count)) {
    const int id = categories.size();
    CollectionDecoData category{entry.Int("DecoID", id, id), entry.Sprite("AvatarOn"), entry.Sprite("AvatarOff")};
    for (const TableEntry& item : entry.Member("ListDecorItems").Items(1)) {
      category.ListDecorItems.push_back(
          std::make_shared<ShopItemData>(ReadItem(item, static_cast<ItemType>(id), category.ListDecorItems.size())));
    }
    categories.push_back(std::make_shared<CollectionDecoData>(std::move(category)));
  }
  return categories;
}

void LoadDecorTable(AssetController& assets) { assets.ListDecorData = ReadDecor(TableEntry("decor")); }

}  // namespace korva
