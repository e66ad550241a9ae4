#include "game/core/localization_controller.h"

#include <fmt/format.h>

#include "game/core/extensions.h"
#include "game/core/food_data_controller.h"
#include "game/core/food_identifiers.h"

namespace korva {

std::string LocalizationController::GetFoodName(FoodOrigin origin, int id) const {
  if (FoodIdentifiers(origin).empty()) return fmt::format("[Undefined id {} of {}]", id, EnumName(origin));
  return Extensions::ToFormattedText(FoodIdentifiers(origin).at(id));
}

std::string LocalizationController::GetIngredientName(int id) {
  return FoodDataController::Instance()->Ingredients.at(id).Name;
}

}  // namespace korva
