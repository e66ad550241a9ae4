// STARTER
#pragma once

#include "game/core/food_data.h"
#include "game/core/singleton.h"
#include "game/core/task_data.h"

namespace korva {

class UIMukbang;

class Mukbang : public Component {
 public:
  TaskData Task;
  void SetUp(std::vector<FoodData>, Ref<UIMukbang>, SpriteRef, TextureRef) {}
};

}  // namespace korva
