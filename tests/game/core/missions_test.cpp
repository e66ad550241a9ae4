/*
 * Exercises missions, the number of lives that makes up a day, and the starter ingredients by
 * calling the controllers of a launched game directly. A save is prepared before the launch where
 * one is needed, and the game is brought to home before its controllers are used. Restarts in
 * between make the later checks depend on what was stored, not on what was still in memory.
 */
#include <gmock/gmock.h>

#include <set>

#include "game/core/data_controller.h"
#include "game/core/food_data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/stage_controller.h"
#include "game/core/task_controller.h"
#include "support/saved_game.h"

namespace korva {
namespace {

using testing::ElementsAre;

// Positions in assets/tables/missions.json.
constexpr int kAnySushi = 0, kMartFood = 5, kOtherMartFood = 6, kOrderGame = 10, kChangeOutfit = 11, kNewOutfit = 12;

TaskController& Tasks() { return *TaskController::Instance(); }
TaskSaveData& Saves() { return DataController::Instance()->TaskSaves; }

// Relaunching alone leaves the game on the splash, so going home is part of the restart.
void Restart(Playtest& game) {
  game.Relaunch();
  ReachHome(game);
}

TEST(Missions, AreMatchedByTheirKind) {
  struct Case {
    TaskData task;
    int item, layer;
    bool isMet;
  };
  const auto sushi = [](int layer, int id) { return TaskData{0, TaskType::LiveSushiMaking, 0, layer, id}; };
  // A -1 in either field waives both: sushi(-1, 5) names ingredient 5 but is met by item 0 in
  // layer 0. A decor mission for a new item is met, while the same report does not meet one
  // without that flag.
  const Case cases[] = {
      {sushi(2, 5), 5, 2, true},
      {sushi(2, 5), 5, 1, false},
      {sushi(-1, 5), 0, 0, true},
      {sushi(2, -1), 0, 0, true},
      {{.Type = TaskType::FoodShipping, .RequiredFood = 7}, 7, -1, true},
      {{.Type = TaskType::PetFoodShopping, .RequiredFood = 7}, 6, -1, false},
      {{.Type = TaskType::DecorSkin, .IsNewItem = true}, 1, -1, true},
      {{.Type = TaskType::DecorSkin}, 1, -1, false},
      {{}, 0, 0, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.task.IsMetBy(c.task.Type, c.item, c.layer), c.isMet) << &c - cases;

  Playtest game({.forTesting = true});
  ReachHome(game);
  // With -1 in either field there is no single ingredient to picture.
  EXPECT_FALSE(sushi(2, -1).RequiredItemSprite() || sushi(-1, 2).RequiredItemSprite());
  EXPECT_TRUE(sushi(2, 2).RequiredItemSprite());
}

TEST(Missions, AListThatDoesNotFitIsDealtAnew) {
  struct Case {
    std::vector<int> ids;
    std::size_t flags;
  };
  // None, one, an unknown or a negative entry, one too many, and too few flags.
  const Case cases[] = {{{}, 0},          {{0}, 1}, {{0, 1, 2, 99}, 4}, {{0, 1, -1, 2}, 4}, {{0, 1, 2, 3, 4}, 5},
                        {{0, 1, 2, 3}, 1}};
  for (const auto& [ids, flags] : cases) {
    PlaytestOptions options = Saved({.day = 1, .forTesting = true});
    // The callback from Saved is copied into the new one, which replaces it. It runs first, so
    // that the list under test is written last and stands.
    options.prepare = [prepare = options.prepare, ids, flags] {
      prepare();
      // All saved flags are true, so four false ones afterwards prove a new deal and not a patched
      // list.
      const TaskSaveData saved{.IDs = ids, .TaskDone = std::vector<bool>(flags, true)};
      Prefs::SetString(RecordKey(".tasks"), WriteRecord(saved));
    };
    Playtest game(std::move(options));
    ReachHome(game);
    EXPECT_EQ(std::set(Saves().IDs.begin(), Saves().IDs.end()).size(), 4u);
    EXPECT_THAT(Saves().TaskDone, ElementsAre(false, false, false, false));
  }
}

TEST(Missions, AFinishedListPaysOnceAcrossRestarts) {
  Playtest game(
      Saved({.day = 1, .missions = {kMartFood, kOtherMartFood, kOrderGame, kChangeOutfit}, .forTesting = true}));
  ReachHome(game);
  Tasks().CurrentTasks[0].RequiredFood = Tasks().CurrentTasks[1].RequiredFood = 7;
  // Both food missions now ask for food 7, so this one report finishes them together and the third
  // mission is current after the restart.
  Tasks().CheckTaskCompletion(TaskType::MinimartShopping, 7, -1);
  game.Wait(0.3f);
  EXPECT_EQ(game.TextOf("MissionNotice/Card/Text"), "Eat Mart Foods");

  Restart(game);
  EXPECT_EQ(Tasks().CurrentTask().ID, kOrderGame);
  Tasks().CheckTaskCompletion(TaskType::MiniGame, 0, -1);
  Tasks().CheckTaskCompletion(TaskType::DecorSkin, 0, -1);
  Restart(game);
  ASSERT_TRUE(Tasks().IsAllTasksDone);
  Tasks().ClaimMissionReward(game.Find("Menu/Missions"), {});
  game.Wait(3);
  EXPECT_EQ(game.TextOf("Coins"), "700");

  // Marking a mission of the paid list again must neither bring the finished list back nor add to
  // the 700 coins.
  Tasks().SetTaskDone(0);
  Restart(game);
  EXPECT_FALSE(Tasks().IsAllTasksDone);
  EXPECT_EQ(Tasks().CurrentTask().Type, TaskType::None);
  EXPECT_EQ(SavedGame().Coin, 700);
}

TEST(Missions, TheFirstOneKeepsItsRewardOverNightAndANewDealClearsTheOldState) {
  Playtest game({.forTesting = true});
  ReachHome(game);
  EXPECT_THAT(Saves().IDs, ElementsAre(kAnySushi));
  Tasks().CheckTaskCompletion(TaskType::LiveSushiMaking, 3, 1);
  StageController::Instance()->CompleteLive(true);
  // The day has ended by now, yet the finished single mission must come back as it was, with no
  // new deal in its place.
  Restart(game);
  EXPECT_TRUE(Tasks().IsAllTasksDone && Tasks().CurrentTasks.size() == 1);

  Tasks().ResetTaskList();
  EXPECT_EQ(Tasks().CurrentTasks.size(), 4u);
  EXPECT_TRUE(Tasks().TaskDone.empty() && !Tasks().IsAllTasksDone);
  EXPECT_EQ(Prefs::GetInt(Constants::Prefs::MissionRewardPending), 0);
}

TEST(Missions, ARestartDrawsOnlyIngredientsThatTheDayOffers) {
  for (std::uint64_t seed = 0; seed < 12; ++seed) {
    Playtest game(Saved({.day = 1, .missions = {0, 1, 2, kNewOutfit}, .forTesting = true, .seed = seed}));
    ReachHome(game);
    // The fourth mission is about an outfit and names no ingredient.
    for (const TaskData& task : std::span(Tasks().CurrentTasks).first(3)) {
      const auto& layer = FoodDataController::Instance()->LayerIngredients.at(task.RequiredSushiIngredientLayer);
      const IngredientData& asked = layer.Ingredients.at(task.RequiredSushiIngredientID);
      // Day indices count from 0, so the saved day 1 is the second day and ingredients up to
      // UnlockDay 2 are on offer.
      EXPECT_TRUE(!asked.OnlyOnRequest && asked.UnlockDay <= 2) << asked.Name;
      EXPECT_FALSE(asked.Layer == SushiLayer::SushiRice && asked.Name == "Seaweed") << "the rice list leaves it out";
    }
  }
}

TEST(Days, EndAtOrPastTheirQuota) {
  // Day 1 ends with its second live and day 11 with its tenth, so (11, 8) becomes (11, 9) and (11,
  // 9) becomes (12, 0). A saved count already past the quota, such as 7 on day 1, ends the day
  // with the next live too.
  struct Case {
    int day, live, nextDay, nextLive;
  };
  for (const Case c :
       {Case{1, 0, 1, 1}, {1, 1, 2, 0}, {1, 7, 2, 0}, {11, 8, 11, 9}, {11, 9, 12, 0}, {400, 9, 401, 0}}) {
    Playtest game(Saved({.day = c.day, .live = c.live, .forTesting = true}));
    ReachHome(game);
    // A copy, not a reference, so the second call is compared with what the first one returned.
    // Asking again must not draw another request.
    const LivestreamTask request = Tasks().CurrentLiveStreamTask();
    EXPECT_EQ(Tasks().CurrentLiveStreamTask().OrdererName, request.OrdererName);
    // A live completed with false does not count; the index moves by the second call alone.
    StageController::Instance()->CompleteLive(false);
    StageController::Instance()->CompleteLive(true);
    game.Relaunch();
    EXPECT_EQ(std::pair(SavedGame().DayIndex, SavedGame().LiveTaskIndex), std::pair(c.nextDay, c.nextLive));
    EXPECT_EQ(*GlobalController::IsDayUp, c.nextDay != c.day);
  }
}

TEST(Ingredients, StartersAreOwnedOnce) {
  Playtest game({.forTesting = true});
  ReachHome(game);
  const std::vector<int> starters = SavedGame().IngredientIDs;
  EXPECT_THAT(starters, ElementsAre(0, 1, 8, 9, 11, 13, 14, 15, 16, 18, 38, 43));
  // Takes away 43 only. The first SetUp has to give it back, and the second must not add it again.
  SavedGame().IngredientIDs.pop_back();
  FoodDataController::Instance()->SetUp();
  FoodDataController::Instance()->SetUp();
  EXPECT_EQ(SavedGame().IngredientIDs, starters);
}

}  // namespace
}  // namespace korva
