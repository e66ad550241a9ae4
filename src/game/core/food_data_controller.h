// The tables of ingredients and foods.
#pragma once

#include <map>

#include "game/core/food_data.h"
#include "game/core/singleton.h"

namespace korva {

class UIMiniMart;

class FoodDataController : public Singleton<FoodDataController> {
 public:
  FoodDataController();

  std::vector<LayerIngredient> LayerIngredients;  // By SushiLayer.
  std::vector<int> layerIngredientsCount;
  std::map<int, IngredientData> Ingredients;  // By ID; rebuilt by SetUp.
  std::vector<FoodData> Foods, MiniMartFoods, PetFoods;
  std::vector<FoodData> ListFoodsInMiniMart;
  std::string unlistedRiceName = "Seaweed";  // The sushi game never offers it, so no mission may ask for it.

  // For edit mode: ticking a switch renumbers and renames the tables.
  bool updateIngredients = false, updateFoods = false;
  std::vector<std::string> ingredientNames;
  std::vector<SpriteRef> ingredientSprites;
  float foodPriceRefundRatio = 1.2f;
  Ref<UIMiniMart> minimart;

  // At every start of the game scene: makes the starters owned, without saving, and names the foods.
  void SetUp();
  void OnValidate() override;

  // Throws for LiveSushi, which has no table.
  std::vector<FoodData>& FoodsOf(FoodOrigin origin);

 private:
  void RenumberIngredients();
  void RenumberFoods();
};

}  // namespace korva
