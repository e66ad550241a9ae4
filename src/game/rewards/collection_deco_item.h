// One item of the decor room's grid. A tap tries it out or takes it into use; its buttons claim it.
#pragma once

#include "engine/scene/component.h"
#include "game/core/shop_item_data.h"

namespace korva {

class CanvasGroup;
class CollectionRoom;
class Image;
class SpineAnimController;
class Text;
class UIButton;

class CollectionDecoItem : public Component {
 public:
  Ref<UIButton> buttonScript;
  Ref<Image> avatar;                    // Of a wall, a table or an ornament.
  Ref<SpineAnimController> avatarAnim;  // Of an outfit or a pet.
  ObjectRef btnPurchase, btnWatchAds, btnUse;
  Ref<CanvasGroup> btnPurchaseCanvasGroup;
  Ref<Text> txtCost, txtUnlockDay;
  ObjectRef select;     // It is in use.
  ObjectRef highlight;  // It is in the room picture, if only to be tried out.
  ObjectRef loginRewardMark, dayLock;

  int DecoID = 0;
  std::shared_ptr<const ShopItemData> Data;

  void SetUp(std::shared_ptr<const ShopItemData> data, Ref<CollectionRoom> room);
  void Refresh();
  bool IsUnlocked() const;

  void OnSelect();
  void OnUse() { OnSelect(); }
  void OnDeselect();
  void OnPurchase();
  void WatchAds();
  void OnWatchAds();

 private:
  bool IsInUse() const;
  void ShowPreview();
  void TakeIntoUse();
  void Claim(std::string_view eventPrefix);

  Ref<CollectionRoom> collectionRoom;
  bool isNewItem = false;
};

}  // namespace korva
