// One ingredient in the sushi screen's list. Without a screen behind it, it is only a picture of the ingredient.
#pragma once

#include "engine/scene/component.h"
#include "game/core/food_data.h"

namespace korva {

class Animator;
class Image;
class ScrollView;
class Text;
class UIButton;
class UISushiRoll;

class UIIngredientItem : public Component {
 public:
  Ref<Image> avatar;
  Ref<Text> txtName, txtLock, txtPrice;
  ObjectRef lockField, dayField, btnPurchase, btnWatchAds;
  ObjectRef highlight;  // This and the animator mark what the current mission asks for.
  Ref<Animator> animAvatar;
  Ref<UIButton> buttonScript;

  IngredientData Data;

  void SetUp(const IngredientData& data, Ref<UISushiRoll> screen);
  void Refresh() { SetUp(Data, ui); }
  // Once it is set up: hands its drags to the list. What comes only on request goes first, and shows only for its live.
  void JoinList(Ref<ScrollView> list);
  void OnTap();

 private:
  Ref<UISushiRoll> ui;
};

}  // namespace korva
