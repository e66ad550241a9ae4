/*
 * Indexes the decor catalogue by category ID at wake-up, and records each grant both in the
 * in-memory owned lists and in the comma-separated text of the save. Awake has to run before the
 * save is loaded, since it empties the owned lists that DataController then fills. The catalogue
 * list is read by position and Decors by DecoID, so the two agree only while each category's ID
 * equals its place in the list.
 */
#include "game/core/asset_controller.h"

#include "engine/core/toolchain.h"
#include "game/core/data_controller.h"

namespace korva {
namespace {

template <class List>
void EraseAt(List& list, int index) {
  // An index outside the list leaves it as it was.
  if (index >= 0 && index < std::ssize(list)) list.erase(list.begin() + index);
}

}  // namespace

void AssetController::Awake() {
  Register();
  for (const auto& category : ListDecorData) {
    for (const auto& item : category->ListDecorItems) item->Type = static_cast<ItemType>(category->DecoID);
    // The pointer is shared, so a change to a category shows through both containers.
    Decors[category->DecoID] = category;
    ListUnlockedDecorItems[category->DecoID] = {};
  }
}

void AssetController::ClaimDecorItemID(int decoID, int itemID) {
  // Both lookups throw on a bad ID before anything has been changed.
  ShopItemData& item = *ListDecorData.at(decoID)->ListDecorItems.at(itemID);
  item.ucCurrent = item.UCTotal;
  // The leading comma relies on the text never being empty, which loading ensures: "0" becomes
  // "0,3" once item 3 is granted.
  SavedGame().DecorItemIDs.at(decoID) += "," + std::to_string(itemID);
  ListUnlockedDecorItems.at(decoID).push_back(itemID);
}

bool AssetController::Owns(int decoID, int itemID) const {
  return ranges::count(ListUnlockedDecorItems.at(decoID), itemID) > 0;
}

std::vector<int> AssetController::UnownedItems(int decoID) const {
  std::vector<int> ids;
  for (const auto& item : Decors.at(decoID)->ListDecorItems) {
    if (!Owns(decoID, item->ID)) ids.push_back(item->ID);
  }
  return ids;
}

SpriteRef AssetController::GetCurrentDecorItemSprite(int decorID) const {
  return Decors.at(decorID)->ListDecorItems.at(SavedGame().DecorItemInUseIDs.at(decorID))->AvatarSprite;
}

void AssetController::Refresh() {
  for (const auto& category : ListDecorData) {
    for (const auto& item : category->ListDecorItems) {
      const bool isFree = item->UnlockBy == UnlockConditions::Coin && item->UCTotal == 0;
      // Without the ownership test, every call would append the same free items to the save again.
      if (isFree && !Owns(category->DecoID, item->ID)) ClaimDecorItemID(category->DecoID, item->ID);
    }
  }
}

// Either test alone puts x first. With x at level 3 costing 200 and y at level 5 costing 100, x
// against y gives -1 by level, and y against x gives -1 by cost.
int AssetController::ShopItemComparer(const ShopItemData& x, const ShopItemData& y) {
  if (x.IsUnlocked()) return -1;
  if (y.IsUnlocked()) return 1;
  return x.LevelLimit < y.LevelLimit || x.UCTotal < y.UCTotal ? -1 : 1;
}

void AssetController::AddDecor() {
  // A new category borrows the last icon, or has none when the list is empty.
  const SpriteRef icon = ListDecorSprites.empty() ? nullptr : ListDecorSprites.back();
  const int id = ListDecorData.size();
  ListDecorData.push_back(std::make_shared<CollectionDecoData>(CollectionDecoData{.DecoID = id, .AvatarOn = icon}));
  ListDecorSprites.push_back(icon);
}

void AssetController::RemoveDecor(int index) {
  EraseAt(ListDecorData, index);
  EraseAt(ListDecorSprites, index);
}

void AssetController::AddDecorItem(int decoID) {
  auto& items = ListDecorData.at(decoID)->ListDecorItems;
  const int id = items.size();
  items.push_back(std::make_shared<ShopItemData>(ShopItemData{.ID = id, .Type = static_cast<ItemType>(decoID)}));
}

void AssetController::RemoveDecorItem(int decoID, int itemID) {
  EraseAt(ListDecorData.at(decoID)->ListDecorItems, itemID);
}

}  // namespace korva
