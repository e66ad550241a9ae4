/*
 * Keeps the ingredient and food tables numbered, and readies them for play. In edit mode,
 * OnValidate runs the renumbering, which hands out IDs by position. At scene start, SetUp walks
 * the layers in that same order to grant starters and build the flat ingredient map, then gives
 * the foods their localized names. SetUp needs the save loaded and the localization controller
 * present.
 */
#include "game/core/food_data_controller.h"

#include "game/core/data_controller.h"
#include "game/core/food_identifiers.h"
#include "game/core/localization_controller.h"
#include "game/core/utility.h"
#include "game/shopping/ui_mini_mart.h"

namespace korva {
namespace {

// LiveSushi is left out because FoodsOf would throw for it.
constexpr FoodOrigin kOriginsWithTables[] = {FoodOrigin::Ship, FoodOrigin::MiniMart, FoodOrigin::Pet};

// clang-format off
constexpr const char* kIngredientNames[] = {
    "Seaweed", "White Rice", "Salmon", "Butter", "Tuna", "Golden Fish Roe", "Scrambled Eggs", "Red Fish Roe",
    "White Rice", "Sesame", "Brown Rice", "Seaweed", "Scrambled Eggs",
    "Tuna Slices", "Cucumber", "Salmon Slices", "Egg Roll", "Herring", "Carrot", "Basa Fish", "Avocado", "Natto",
    "Shrimp", "Spicy Pepper", "Popcorn", "Squid", "Crab Stick", "Tempura", "Red Pepper", "Kimchi", "Octopus",
    "Green Pepper", "Grilled Eel", "Asparagus", "Mushrooms", "Scallops", "Beans", "King Crab",
    "Sesame", "Fresh Herbs", "Wasabi", "Fresh Seaweed", "Sliced Avocado", "Red Fish Roe", "Golden Fish Roe",
    "Sea Urchin", "Black Fish Roe"};
// clang-format on

}  // namespace

FoodDataController::FoodDataController()
    : LayerIngredients(Utility::GetEnumLength<SushiLayer>()),
      ingredientNames(std::begin(kIngredientNames), std::end(kIngredientNames)) {
  for (FoodOrigin origin : kOriginsWithTables) FoodsOf(origin).resize(FoodIdentifiers(origin).size());
}

// The name is tested only within the rice layer, so a Seaweed of another layer stays listed. Days
// are indexed from 0 but unlock days from 1: UnlockDay 3 is locked at index 1 and open at index 2.
bool FoodDataController::IsOfferedOn(const IngredientData& ingredient, int dayIndex) {
  const bool isListed = ingredient.Layer != SushiLayer::SushiRice || ingredient.Name != unlistedRiceName;
  return isListed && !ingredient.OnlyOnRequest && !ingredient.IsDayLocked(dayIndex);
}

std::vector<FoodData>& FoodDataController::FoodsOf(FoodOrigin origin) {
  // The origin's number picks the table, so this array must follow the order of the enumeration.
  return *std::array{&Foods, &MiniMartFoods, &PetFoods}.at(static_cast<int>(origin));
}

void FoodDataController::SetUp() {
  GameData& saved = SavedGame();
  // A returning player's starters are told before the table is normalised, a new player's after.
  const bool isReturning = !saved.IngredientIDs.empty();
  // The returning flag has to be settled before this loop, since the first starter added would
  // make a new player look like a returning one.
  int counter = 0;
  for (std::size_t layer = 0; layer < LayerIngredients.size(); ++layer) {
    for (int i = 0; i < layerIngredientsCount.at(layer); ++i) {
      IngredientData& ingredient = LayerIngredients[layer].Ingredients.at(i);
      // An ingredient with only OnlyOnRequest set, day 0 and no price passes as a starter before
      // Refresh and fails after it.
      if (!isReturning) ingredient.Refresh();
      if (ingredient.IsStarter() && !saved.OwnsIngredient(ingredient.ID)) saved.IngredientIDs.push_back(ingredient.ID);
      ingredient.Refresh();
      // The running counter matches the ID given by the renumbering: after a first layer of 2, the
      // next layer starts at 2. The map holds copies, so later edits to the layers don't reach it
      // until the next SetUp.
      Ingredients[counter++] = ingredient;
    }
  }
  for (FoodOrigin origin : kOriginsWithTables) {
    int position = 0;
    for (FoodData& food : FoodsOf(origin))
      food.Name = LocalizationController::Instance()->GetFoodName(origin, position++);
  }
}

void FoodDataController::OnValidate() {
  // The switch is cleared before the work starts, so one tick gives one run.
  if (std::exchange(updateIngredients, false)) RenumberIngredients();
  if (std::exchange(updateFoods, false)) RenumberFoods();
}

void FoodDataController::RenumberIngredients() {
  const int layers = Utility::GetEnumLength<SushiLayer>();
  layerIngredientsCount.resize(layers);
  LayerIngredients.resize(layers);
  ingredientSprites.resize(ingredientNames.size());
  for (int i = 0, id = 0; i < layers; ++i) {
    LayerIngredient& layer = LayerIngredients[i];
    layer.Name = EnumName(static_cast<SushiLayer>(i));
    layer.Ingredients.resize(layerIngredientsCount[i]);
    for (int j = 0; j < layerIngredientsCount[i]; ++j, ++id) {
      IngredientData& ingredient = layer.Ingredients[j];
      // Throws when the layer counts add up to more than the names, which also guards the
      // unchecked sprite lookup below, as both lists have the same length.
      ingredient.Name = ingredientNames.at(id);
      if (ingredientSprites[id]) ingredient.AvatarSprite = ingredientSprites[id];
      ingredient.Layer = static_cast<SushiLayer>(i);
      ingredient.ID = id;
      ingredient.Index = j;
      ingredient.Refresh();
    }
  }
}

// Fields not set here stay with their position, so an identifier inserted midway takes over the
// price and pictures of the food that stood there.
void FoodDataController::RenumberFoods() {
  for (FoodOrigin origin : kOriginsWithTables) {
    std::vector<FoodData>& foods = FoodsOf(origin);
    foods.resize(FoodIdentifiers(origin).size());
    for (int id = 0; id < std::ssize(foods); ++id) {
      foods[id].Name = FoodIdentifiers(origin)[id];
      foods[id].ID = id;
      foods[id].Type = origin;
      foods[id].MukbangRewardRatio = foodPriceRefundRatio;
    }
  }
  // Comes last, so that the mini mart is handed tables already renumbered.
  if (minimart) ListFoodsInMiniMart = minimart->GetListMiniMartFoods(*this);
}

}  // namespace korva
