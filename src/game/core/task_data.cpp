/*
 * Decides whether an action fulfils a mission, and supplies the title and picture to show for it.
 * All three methods branch on Type, which also settles how the other fields are read: RequiredFood
 * for the food kinds, layer and ingredient for sushi, IsNewItem for the rest.
 */
#include "game/core/task_data.h"

#include "game/core/food_data_controller.h"

namespace korva {
namespace {

bool TakesAnyIngredient(const TaskData& task) {
  // A zero is a real position, so a mission left at its defaults asks for the first ingredient of
  // the first layer, not for any.
  return task.RequiredSushiIngredientLayer == -1 || task.RequiredSushiIngredientID == -1;
}

}  // namespace

bool TaskData::IsMetBy(TaskType taskType, int itemID, int layerID) const {
  if (taskType != Type) return false;
  switch (Type) {
    case TaskType::LiveSushiMaking:
      return TakesAnyIngredient(*this) ||
             (itemID == RequiredSushiIngredientID && layerID == RequiredSushiIngredientLayer);
    case TaskType::MinimartShopping:
    case TaskType::PetFoodShopping:
    case TaskType::FoodShipping: return itemID == RequiredFood;
    case TaskType::MiniGame:
    case TaskType::DecorSkin:
    // For these kinds itemID is a flag, not an ID: 1 matches a mission with IsNewItem set, and 0
    // one without it.
    case TaskType::DecorPet: return itemID == (IsNewItem ? 1 : 0);
    default: return false;
  }
}

std::string_view TaskData::Title() const {
  switch (Type) {
    case TaskType::LiveSushiMaking: return "Make Sushi";
    case TaskType::MinimartShopping: return "Eat Mart Foods";
    case TaskType::PetFoodShopping: return "Feed Pets";
    case TaskType::FoodShipping: return "Order Foods";
    case TaskType::MiniGame: return "Sushi Go";
    case TaskType::DecorSkin: return IsNewItem ? "New Outfit" : "Change Outfit";
    case TaskType::DecorPet: return "New Pet";
    default: return "";
  }
}

SpriteRef TaskData::RequiredItemSprite() const {
  const FoodDataController& tables = *FoodDataController::Instance();
  switch (Type) {
    case TaskType::LiveSushiMaking:
      // Has to come before the lookup, where -1 would make at() throw.
      if (TakesAnyIngredient(*this)) return nullptr;
      return tables.LayerIngredients.at(RequiredSushiIngredientLayer)
          .Ingredients.at(RequiredSushiIngredientID)
          .AvatarSprite;
    case TaskType::MinimartShopping: return tables.MiniMartFoods.at(RequiredFood).Avatar;
    case TaskType::PetFoodShopping: return tables.PetFoods.at(RequiredFood).Avatar;
    case TaskType::FoodShipping: return tables.Foods.at(RequiredFood).Avatar;
    default: return nullptr;
  }
}

}  // namespace korva
