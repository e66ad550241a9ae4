#include "scenes/tables/task_tables.h"

#include "engine/core/toolchain.h"
#include "game/core/food_data_controller.h"
#include "game/core/food_identifiers.h"
#include "game/core/task_controller.h"
#include "scenes/tables/food_tables.h"

namespace korva {
namespace {

// Lists of four are dealt from the second day on.
constexpr int kFirstDealtDayIndex = 1;

int ReadRequiredFood(const TableEntry& entry, FoodOrigin origin) {
  const auto& identifiers = FoodIdentifiers(origin);
  const auto found = ranges::find(identifiers, entry.Member("RequiredFood").Text());
  entry.Require(found != identifiers.end(), "requires an unknown food");
  return found - identifiers.begin();
}

void ReadRequiredIngredient(const TableEntry& entry, const std::vector<LayerIngredient>& layers, TaskData& task) {
  task.RequiredSushiIngredientLayer = task.RequiredSushiIngredientID = -1;
  if (!entry.Has("Layer")) return;
  task.RequiredSushiIngredientLayer = static_cast<int>(entry.Enum<SushiLayer>("Layer"));
  const auto& ingredients = layers[task.RequiredSushiIngredientLayer].Ingredients;
  const auto found = ranges::find(ingredients, entry.Member("Ingredient").Text(), &IngredientData::Name);
  entry.Require(found != ingredients.end() && FoodDataController::IsOfferedOn(*found, kFirstDealtDayIndex),
                "requires an ingredient that its layer does not offer on day 2");
  task.RequiredSushiIngredientID = found - ingredients.begin();
}

}  // namespace

std::vector<TaskData> ReadMissions(const TableEntry& table) {
  const auto layers = ReadIngredients(TableEntry("ingredients"));
  std::vector<TaskData> tasks;
  for (const TableEntry& entry : table.Items(TaskController::kMissionsPerList)) {
    TaskData task{.Type = entry.Enum<TaskType>("Type"),
                  .RewardCoin = entry.Int("RewardCoin", 1),
                  .WillRequireAds = entry.Bool("WillRequireAds"),
                  .IsNewItem = entry.Bool("IsNewItem")};
    entry.Require(task.Type != TaskType::None, "needs a Type");
    entry.Require(!tasks.empty() || (task.Type == TaskType::LiveSushiMaking && !entry.Has("Layer")),
                  "is the first day's, and must be any sushi");
    entry.Require(task.Type != TaskType::MiniGame || !task.IsNewItem, "could never be done");
    if (task.Type == TaskType::LiveSushiMaking) ReadRequiredIngredient(entry, layers, task);
    if (task.Type == TaskType::MinimartShopping) task.RequiredFood = ReadRequiredFood(entry, FoodOrigin::MiniMart);
    if (task.Type == TaskType::PetFoodShopping) task.RequiredFood = ReadRequiredFood(entry, FoodOrigin::Pet);
    if (task.Type == TaskType::FoodShipping) task.RequiredFood = ReadRequiredFood(entry, FoodOrigin::Ship);
    tasks.push_back(task);
  }
  return tasks;
}

std::vector<DayData> ReadDays(const TableEntry& table) {
  std::vector<DayData> days;
  for (const TableEntry& day : table.Items(1)) {
    auto& requests = days.emplace_back().LivestreamTasks;
    for (const TableEntry& entry : day.Items(1)) {
      requests.push_back({.OrderText = entry.Member("OrderText").Text(), .RewardCoin = entry.Int("RewardCoin", 1)});
    }
  }
  return days;
}

void LoadTaskTables(TaskController& tasks) {
  tasks.Tasks = ReadMissions(TableEntry("missions"));
  tasks.Days = ReadDays(TableEntry("days"));
  for (const TableEntry& name : TableEntry("fan_names").Items(1)) tasks.FanNames.push_back(name.Text());
}

}  // namespace korva
