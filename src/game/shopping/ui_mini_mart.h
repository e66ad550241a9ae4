// STARTER
#pragma once

#include "game/core/food_data_controller.h"
#include "game/core/singleton.h"

namespace korva {

class UIMiniMart : public Component {
 public:
  void Show() {}
  void Hide() {}
  std::vector<FoodData> GetListMiniMartFoods(FoodDataController& foods) { return foods.MiniMartFoods; }
};

}  // namespace korva
