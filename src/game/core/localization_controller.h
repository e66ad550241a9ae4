// Display names. There is no string table: a food's identifier, spaced, is its name.
#pragma once

#include "game/core/food_data.h"
#include "game/core/singleton.h"

namespace korva {

class LocalizationController : public Singleton<LocalizationController> {
 public:
  std::string GetFoodName(FoodOrigin origin, int id) const;
  static std::string GetIngredientName(int id);
};

}  // namespace korva
