/*
 * Shows one category's chosen item in the room picture and remembers its id, which the room reads
 * back to mark the item in the grid. Outfits and pets go to their own controllers, and other
 * categories swap a sprite.
 */
#include "game/rewards/collection_deco.h"

#include "engine/graphics/particle_system.h"
#include "engine/ui/image.h"
#include "game/live/character_graphic_controller.h"
#include "game/live/pet_controller.h"
#include "game/rewards/collection_room.h"

namespace korva {

void CollectionDeco::SetUp(std::shared_ptr<const CollectionDecoData> data, int itemInUseID) {
  Data = std::move(data);
  shownItemID = itemInUseID;
  ShowPicture();
}

void CollectionDeco::ChangeAsset(int itemInUseID) {
  // The id is stored first, because the picture is looked up by it.
  shownItemID = itemInUseID;
  switch (static_cast<ItemType>(Data->DecoID)) {
    case ItemType::Skin: return Character().ChangeSkin(itemInUseID);
    case ItemType::Pet: return PetController::Instance()->ChangeSkin(itemInUseID);
    default: return ShowPicture();
  }
}

void CollectionDeco::ShowPicture() {
  // Ids serve as positions in the item list. A negative one, with no item in use, leaves the
  // sprite as it was.
  if (!avatar || shownItemID < 0 || shownItemID >= std::ssize(Data->ListDecorItems)) return;
  avatar->sprite = Data->ListDecorItems[shownItemID]->AvatarSprite;
}

void CollectionDeco::OnNewAsset(int itemInUseID) {
  ChangeAsset(itemInUseID);
  eNewAsset->Play();
}

void CollectionDeco::OnSelect() { CollectionRoom->SelectDecor(Data->DecoID); }

}  // namespace korva
