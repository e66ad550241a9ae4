// Daily missions, and the fan requests of the day script.
#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/graphics/sprite.h"

namespace korva {

// The kind of a mission, and also of a live.
KORVA_ENUM(TaskType, None, LiveSushiMaking, MinimartShopping, PetFoodShopping, FoodShipping, MiniGame, DecorSkin,
           DecorPet)

struct TaskData {
  int ID = 0;  // Its position in the catalogue.
  TaskType Type = TaskType::None;
  int RequiredFood = 0;
  int RequiredSushiIngredientLayer = 0, RequiredSushiIngredientID = 0;  // -1 in either means any.
  int RewardCoin = 0;
  bool WillRequireAds = false;
  bool IsNewItem = false;
  bool IsDone = false;

  bool IsMetBy(TaskType taskType, int itemID, int layerID) const;
  // "Make Sushi", "Feed Pets" and so on; empty for no mission.
  std::string_view Title() const;
  // The picture of the ingredient or food asked for; none when the mission names no item.
  SpriteRef RequiredItemSprite() const;
};

struct LivestreamTask {
  // Stamped when the request is served.
  int DayIndex = 0, TaskIndex = 0;
  std::string OrdererName;

  std::string OrderText;
  int RewardCoin = 0;  // Donated after the first bite.
};

struct DayData {
  std::string Name;
  std::vector<LivestreamTask> LivestreamTasks;
};

}  // namespace korva
