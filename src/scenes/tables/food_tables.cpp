#include "scenes/tables/food_tables.h"

#include "engine/core/per_run.h"
#include "engine/core/toolchain.h"
#include "engine/skeleton/rig.h"
#include "game/core/food_data_controller.h"
#include "game/core/food_identifiers.h"

namespace korva {
namespace {

// The hint of the fillings points at the third row.
constexpr int kFewestStarterFillings = 3;

IngredientData ReadIngredient(const TableEntry& entry, SushiLayer layer) {
  const IngredientData ingredient{
      .Name = entry.Member("Name").Text(),
      .Layer = layer,
      .Taste = entry.Enum<Taste>("Taste"),
      .AvatarSprite = entry.Member("AvatarSprite").Sprite(),
      .OnTableSprite = entry.Member("OnTableSprite").Sprite(),
      .BodySprite = entry.Sprite("BodySprite"),
      .FaceSprite = entry.Sprite("FaceSprite"),
      .OnTableSpriteCount = entry.Int("OnTableSpriteCount", 0, 9),
      .AnimSkin = entry.Text("AnimSkin"),
      .UnlockDay = entry.Int("UnlockDay"),
      .IsAds = entry.Bool("IsAds"),
      .Price = entry.Int("Price"),
      .OnlyOnRequest = entry.Bool("OnlyOnRequest"),
      .RequestDayIndex = entry.Int("RequestDayIndex"),
      .RequestTaskIndex = entry.Int("RequestTaskIndex"),
  };
  entry.Require(layer != SushiLayer::Nori || ingredient.BodySprite, "needs a BodySprite for the log");
  entry.Require(layer == SushiLayer::Topping || ingredient.FaceSprite, "needs a FaceSprite for the slices");
  entry.Require(layer != SushiLayer::Fillings || Assets::Rig("filling_bowl")->FindSkin(ingredient.AnimSkin) >= 0,
                "needs an AnimSkin that is a skin of the filling bowl");
  return ingredient;
}

FoodData ReadFood(const TableEntry& entry, FoodOrigin origin) {
  const FoodData food{
      .Type = origin,
      .Interaction = entry.Enum<FoodInteraction>("Interaction"),
      .Taste = entry.Enum<Taste>("Taste"),
      .AudioTypeUnpacking = entry.Enum<InteractionAudioType>("AudioTypeUnpacking"),
      .AudioTypeEating = entry.Enum<InteractionAudioType>("AudioTypeEating"),
      .EatAnimPostfix = entry.Text("EatAnimPostfix"),
      .Avatar = entry.Member("Avatar").Sprite(),
      .InteractionAvatar = entry.Sprite("InteractionAvatar"),
      .CutleryStates = entry.Sprites("CutleryStates"),
      .EatingStateSprites = entry.Sprites("EatingStateSprites"),
      .IsLastStateOnPlate = entry.Bool("IsLastStateOnPlate"),
      .IsAds = entry.Bool("IsAds"),
      .Price = entry.Int("Price"),
  };
  const bool isPacked = origin != FoodOrigin::Ship, isTreat = origin == FoodOrigin::Pet;
  const bool isEatenInPieces =
      food.Interaction == FoodInteraction::UseCutlery || food.Interaction == FoodInteraction::DragPiece;
  entry.Require(std::ssize(food.EatingStateSprites) >= 1 + isPacked + food.IsLastStateOnPlate,
                "has too few EatingStateSprites for a bite");
  entry.Require(isEatenInPieces == (food.InteractionAvatar != nullptr),
                "must have an InteractionAvatar exactly if it is eaten in pieces");
  entry.Require(food.Interaction != FoodInteraction::UseCutlery || food.CutleryStates.size() == 2,
                "needs two CutleryStates");
  entry.Require(!isTreat || food.Interaction != FoodInteraction::Drink, "cannot be a drink");
  entry.Require(food.EatAnimPostfix.empty() ||
                    (!isTreat && Assets::Rig("character")->FindAnimation("Mouth_" + food.EatAnimPostfix) >= 0),
                "has an EatAnimPostfix without an animation");
  return food;
}

struct FoodTables {
  std::vector<LayerIngredient> layers;
  std::vector<FoodData> dishes, martFoods, petFoods;
};
// The tables are read once a run: the game scene is built anew after each live, in one frame.
PerRun<std::optional<FoodTables>> tables;

}  // namespace

std::vector<LayerIngredient> ReadIngredients(const TableEntry& table) {
  std::vector<LayerIngredient> layers;
  const int layerCount = EnumNames<SushiLayer>().size();
  for (const TableEntry& entry : table.Items(layerCount, layerCount)) {
    const auto layer = static_cast<SushiLayer>(layers.size());
    entry.Require(entry.Enum<SushiLayer>("Name") == layer, "is not in the order of the layers");
    auto& ingredients = layers.emplace_back().Ingredients;
    for (const TableEntry& item : entry.Member("Ingredients").Items())
      ingredients.push_back(ReadIngredient(item, layer));
    const auto starters = ranges::count_if(
        ingredients, [](const auto& each) { return each.IsStarter() && FoodDataController::IsOfferedOn(each, 0); });
    entry.Require(starters >= (layer == SushiLayer::Fillings ? kFewestStarterFillings : 1),
                  "has too few free starters");
  }
  return layers;
}

std::vector<FoodData> ReadFoods(const TableEntry& table, FoodOrigin origin) {
  const auto& identifiers = FoodIdentifiers(origin);
  std::vector<FoodData> foods;
  for (const TableEntry& entry : table.Items(identifiers.size(), identifiers.size())) {
    entry.Require(entry.Text("Identifier") == identifiers[foods.size()], "is not in the order of the identifiers");
    foods.push_back(ReadFood(entry, origin));
  }
  return foods;
}

void LoadFoodTables(FoodDataController& foods) {
  if (!*tables) {
    *tables = FoodTables{.layers = ReadIngredients(TableEntry("ingredients")),
                         .dishes = ReadFoods(TableEntry("dishes"), FoodOrigin::Ship),
                         .martFoods = ReadFoods(TableEntry("mart_foods"), FoodOrigin::MiniMart),
                         .petFoods = ReadFoods(TableEntry("pet_foods"), FoodOrigin::Pet)};
  }
  const FoodTables& read = **tables;
  foods.LayerIngredients = read.layers;
  foods.ingredientNames.clear();
  for (const LayerIngredient& layer : foods.LayerIngredients) {
    foods.layerIngredientsCount.push_back(layer.Ingredients.size());
    for (const IngredientData& ingredient : layer.Ingredients) foods.ingredientNames.push_back(ingredient.Name);
  }
  foods.Foods = read.dishes;
  foods.MiniMartFoods = read.martFoods;
  foods.PetFoods = read.petFoods;
}

}  // namespace korva
