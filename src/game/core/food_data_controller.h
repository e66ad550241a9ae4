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
  static constexpr std::string_view unlistedRiceName = "Seaweed";  // The sushi game's rice list leaves it out.

  // For edit mode: ticking a switch renumbers and renames the tables.
  bool updateIngredients = false, updateFoods = false;
  std::vector<std::string> ingredientNames;
  std::vector<SpriteRef> ingredientSprites;
  float foodPriceRefundRatio = 1.2f;
  Ref<UIMiniMart> minimart;

  // At every start of the game scene: makes the starters owned, without saving, and names the foods.
  void SetUp();
  void OnValidate() override;

  // Whether the sushi game lists it on a day, whatever the fans ask for. A mission may ask only for such a one.
  static bool IsOfferedOn(const IngredientData& ingredient, int dayIndex);

  // Throws for LiveSushi, which has no table.
  std::vector<FoodData>& FoodsOf(FoodOrigin origin);

 private:
  void RenumberIngredients();
  void RenumberFoods();
};

}  // namespace korva
