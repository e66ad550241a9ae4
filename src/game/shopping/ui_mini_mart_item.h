// One food on the mart's shelves: a button whose child images are stacked copies of its picture.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "game/core/food_data.h"
#include "game/core/food_identifiers.h"

namespace korva {

class Animator;
class FoodDataController;
class Image;
class Text;
class UIButton;
class UIMiniMart;
class UIOnCartItem;

// The table that a thing in the mart comes from.
inline FoodOrigin MartOrigin(bool isPetFood) { return isPetFood ? FoodOrigin::Pet : FoodOrigin::MiniMart; }

class UIMiniMartItem : public Component {
 public:
  bool isPetFood = false;
  MiniMartFood ID{};
  PetFood PetFoodID{};
  Ref<Text> txtPrice;
  Template<UIOnCartItem> onCartItem;

  // For edit mode: ticking `refresh` lays the stack out by these values, and fills in the fields after them.
  bool refresh = false;
  Vec2 gap{30, 30};
  float startY = 30, avatarScale = 1, avatarAngle = 0;
  Vec2 gapBound{0};
  std::vector<Ref<Image>> listItemAvatars;
  Ref<Image> itemAvatar;  // The front picture.
  ObjectRef rectTransform, priceIcon;
  Ref<UIButton> buttonScript;
  Ref<FoodDataController> foodController;

  // Its position in its table, its record and its identifier.
  int FoodID() const { return isPetFood ? static_cast<int>(PetFoodID) : static_cast<int>(ID); }
  const FoodData& Food() const;
  std::string Identifier() const { return std::string(isPetFood ? EnumName(PetFoodID) : EnumName(ID)); }

  void SetUp(Ref<UIMiniMart> mart);
  void OnSelect();
  // The pick proper, once any video has paid.
  void OnSelectSuccess();
  // Brings the front picture back after a pick.
  void Restock();

  void ExternalRefresh();
  void OnValidate() override;
  void OnItemScaleUpdate(ObjectRef) {}

 private:
  void Shake();
  void StackPictures();

  Ref<UIMiniMart> martUI;
  Ref<Animator> animAvatar;
  bool isInteractive = false;
};

}  // namespace korva
