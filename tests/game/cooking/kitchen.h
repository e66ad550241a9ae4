// Opens the sushi game in the real scene, and plays it by pointer.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/cooking/sushi_roll_game.h"
#include "game/core/data_controller.h"
#include "game/core/food_data_controller.h"
#include "game/core/stage_controller.h"
#include "game/core/task_controller.h"
#include "game/shell/game_ui_controller.h"
#include "support/saved_game.h"

namespace korva {

// The IDs of some ingredients.
namespace id {
inline constexpr int kSeaweed = 0, kSalmonWrap = 2, kButter = 3, kGoldenWrap = 5;
inline constexpr int kWhiteRice = 8, kBrownRice = 10, kSeaweedRice = 11;
inline constexpr int kTuna = 13, kCucumber = 14, kEggRoll = 16, kHerring = 17, kAvocado = 20, kChili = 23;
inline constexpr int kPopcorn = 24, kSesame = 38, kWasabi = 40;
}  // namespace id

struct Recipe {
  int wrap = id::kSeaweed, rice = id::kWhiteRice;
  std::vector<int> fillings{id::kTuna, id::kCucumber, id::kEggRoll};
  int topping = id::kSesame;
};

class Kitchen : public Playtest {
 public:
  // The first missions are made to ask for the `wanted` ingredients. Returns when the first list takes taps.
  explicit Kitchen(Save save, const std::vector<int>& wanted = {}) : Playtest(Saved(std::move(save))) {
    ReachHome(*this);
    for (std::size_t i = 0; i < wanted.size(); ++i) {
      const IngredientData& ingredient = FoodDataController::Instance()->Ingredients.at(wanted[i]);
      TaskController::Instance()->CurrentTasks.at(i) = {.Type = TaskType::LiveSushiMaking,
                                                        .RequiredSushiIngredientLayer = int(ingredient.Layer),
                                                        .RequiredSushiIngredientID = ingredient.Index};
    }
    Hub().ShowSushiLivestream();
    StageController::Instance()->StartSushiGame();
    WaitFor(Row(id::kSeaweed));
    game = StageController::Instance()->sushiGame;
  }

  static std::string Row(int ingredient) { return "Ingredient " + std::to_string(ingredient); }

  // Drags the list from its start until the row is in reach, and taps it.
  void Choose(int ingredient) {
    WaitUntil([&] { return !Sight::Matching(Row(ingredient)).empty() && CanTap("Ingredients/List"); });
    const Vec2 grip = CenterOf("Ingredients/List");
    for (int i = 0; i < 40 && !CanTap(Row(ingredient)); ++i) {
      const float side = Find(Row(ingredient))->Position().x > 0 ? 1 : -1;
      Drag(grip + Vec2(side * 100, 0), grip - Vec2(side * 100, 0), 0.6f);
    }
    Tap(Row(ingredient));
  }

  void Done() {
    WaitFor("SushiRoll/Done");
    Tap("SushiRoll/Done");
  }
  void Lay(const std::vector<int>& ingredients) {
    for (int ingredient : ingredients) Choose(ingredient);
    Done();
  }
  void Roll(const Recipe& recipe = {}) {
    Lay({recipe.wrap});
    Lay({recipe.rice});
    Lay(recipe.fillings);
  }

  Rect Guide() {
    WaitFor("CutGuide");
    return *Sight::VisibleRect(*Find("CutGuide"));
  }
  void Cut() {
    const Rect guide = Guide();
    Drag(guide.At({0.5f, 0}), guide.At({0.5f, 1}));
  }

  // Up to the finished-plate panel.
  void MakePlate(const Recipe& recipe = {}) {
    Roll(recipe);
    for (int i = 0; i < 5; ++i) Cut();
    Lay(std::vector(6, recipe.topping));
    WaitFor(kGoLive);
  }

  static constexpr char kGoLive[] = "FinishedPlate/Room/GoLive";
  Ref<SushiRollGame> game;
};

}  // namespace korva
