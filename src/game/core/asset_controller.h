// The decor catalogue, and which of its items the player owns.
#pragma once

#include <map>

#include "game/core/shop_item_data.h"
#include "game/core/singleton.h"

namespace korva {

class AssetController : public SelfRegistering<AssetController> {
 public:
  std::vector<std::shared_ptr<CollectionDecoData>> ListDecorData;
  std::map<int, std::shared_ptr<CollectionDecoData>> Decors;
  // By category, in the order gained. An ID can stand twice.
  std::map<int, std::vector<int>> ListUnlockedDecorItems;
  std::vector<SpriteRef> ListDecorSprites, ListHeadsetSprites;
  std::vector<std::shared_ptr<ShopItemData>> ListItemsToUnlock;

  void Awake() override;

  // Grants an item, owned already or not. The caller saves.
  void ClaimDecorItemID(int decoID, int itemID);
  bool Owns(int decoID, int itemID) const;
  // The IDs of a category's items that are not owned, in catalogue order.
  std::vector<int> UnownedItems(int decoID) const;
  SpriteRef GetCurrentDecorItemSprite(int decorID) const;

  // Grants the coin items that cost no units.
  void Refresh();
  void UnlockItem(const ShopItemData&) {}
  // Not a strict ordering: never hand it to a standard sort.
  static int ShopItemComparer(const ShopItemData& x, const ShopItemData& y);

  // For building the catalogue in edit mode.
  void AddDecor();
  void RemoveDecor(int index);
  void AddDecorItem(int decoID);
  void RemoveDecorItem(int decoID, int itemID);
};

}  // namespace korva
