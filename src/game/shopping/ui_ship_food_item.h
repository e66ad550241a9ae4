// One dish of the delivery menu, and how many of it are in the order.
#pragma once

#include "engine/scene/object.h"
#include "game/core/food_data.h"

namespace korva {

class Animator;
class Image;
class Text;
class UIShipFood;

class UIShipFoodItem : public Component {
 public:
  Ref<Image> avatar;
  Ref<Text> txtName, txtPrice, txtCount;
  Ref<Animator> animAvatar;  // Runs while a mission asks for the dish.
  ObjectRef btnAddToCart, inCartField;

  void SetUp(Ref<UIShipFood> screen, const FoodData& dish);
  void ResetStates() { SetUp(shipFood, data); }
  // One unit more when `change` is above 0, and otherwise one less.
  void ChangeAmount(int change);
  const FoodData& GetData() const { return data; }

 private:
  void ShowCount();

  Ref<UIShipFood> shipFood;
  FoodData data;
  int count = 0;
};

}  // namespace korva
