// The tables of ingredients, dishes, mart foods and pet treats.
#pragma once

#include "game/core/food_data.h"
#include "scenes/tables/table_entry.h"

namespace korva {

class FoodDataController;

std::vector<LayerIngredient> ReadIngredients(const TableEntry& table);
std::vector<FoodData> ReadFoods(const TableEntry& table, FoodOrigin origin);

void LoadFoodTables(FoodDataController& foods);

}  // namespace korva
