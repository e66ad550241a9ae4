// One category's place in the decor room's picture. It shows whichever item it is told to, owned or not.
#pragma once

#include "engine/scene/component.h"
#include "game/core/shop_item_data.h"

namespace korva {

class CollectionRoom;
class Image;
class ParticleSystem;

class CollectionDeco : public Component {
 public:
  Ref<Image> avatar;  // None for the outfit and the pet, which their own skeletons show.
  Ref<ParticleSystem> eNewAsset;

  std::shared_ptr<const CollectionDecoData> Data;
  Ref<korva::CollectionRoom> CollectionRoom;

  void SetUp(std::shared_ptr<const CollectionDecoData> data, int itemInUseID);
  void ChangeAsset(int itemInUseID);
  void OnNewAsset(int itemInUseID);
  // Brings up its category, and leaves the tabs and their dots as they are.
  void OnSelect();
  int ShownItemID() const { return shownItemID; }

 private:
  void ShowPicture();

  int shownItemID = 0;
};

}  // namespace korva
