#include "game/core/stage_controller.h"

#include <fmt/format.h>

#include "engine/core/toolchain.h"
#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/cooking/sushi_roll_game.h"
#include "game/cooking/tut_hand.h"
#include "game/core/constants.h"
#include "game/core/data_controller.h"
#include "game/core/food_data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/task_controller.h"
#include "game/live/character_graphic_controller.h"
#include "game/live/mukbang.h"
#include "game/rewards/day_up_ui.h"
#include "game/rewards/ui_daily_bonus.h"
#include "game/services/analytics_controller.h"
#include "game/shell/game_ui_controller.h"
#include "game/shell/sound_controller.h"

namespace korva {
namespace {

constexpr float kCoverTime = 0.3f;

void LogSushiGame(std::string_view prefix) {
  const int day = SavedGame().DayIndex, live = SavedGame().LiveTaskIndex;
  LogEvent(fmt::format("{}{:03}_live_{:03}", prefix, day, live), "day_live", fmt::format("{:03}_{:03}", day, live));
}

}  // namespace

PerRun<bool> StageController::IsStart;

void StageController::Awake() {
  if (*GlobalController::StartSceneName == Scenes::ActiveName()) {
    // Opened without the splash, the scene has none of its services, so nothing in it may start.
    DestroyChildren(&World::SceneRoot());
    Scenes::Load("Splash");
  } else {
    Register();
  }
}

void StageController::Start() {
  showingInter = true;
  TaskController::Instance()->SetUp();
  FoodDataController::Instance()->SetUp();
  GlobalController::CurrentStage = StageScreen::Home;
  Hub().SwitchStageUI();
  CharacterGraphicController::Instance()->ResetStates();
  StartCoroutine(CoStartMusic());
}

Routine StageController::CoStartMusic() {
  ClipRef music = Random::Pick(bgms);  // Picked now, so that the random numbers go as they did.
  co_await WaitFrame{};
  SoundController::Instance()->PlayMusic(std::move(music), true);
}

void StageController::StartSushiGame() {
  GlobalController::CurrentStage = StageScreen::SushiRollGame;
  Hub().ShowLevelBreak({this, &StageController::OpenSushiGame}, kCoverTime, 0, false);
  LogSushiGame("start_sushigame_day_");
}

void StageController::OpenSushiGame() {
  sushiGame = Instantiate(sushiGamePrefab, this);
  CharacterGraphicController::Instance()->SetActive(false);
  Hub().SwitchStageUI();
  sushiGame->object()->SetActive(true);
  sushiGame->SetUp(sushiGameUI);
}

void StageController::StartLiveMukbang(std::vector<FoodData> foods, TaskType type, TextureRef presetFoodTex) {
  mukbang = Instantiate(mukbangRoomPrefab, this);
  Destroy(std::exchange(sushiGame, {}));
  GlobalController::CurrentStage = StageScreen::LiveStream;

  const auto openRoom = [this, foods = std::move(foods), type, presetFoodTex] {
    CharacterGraphicController::Instance()->SetActive(false);
    Hub().SwitchStageUI();
    mukbang->object()->SetActive(true);
    TaskController& tasks = *TaskController::Instance();
    const bool isSushi = type == TaskType::LiveSushiMaking;
    mukbang->Task = {.Type = type,
                     .RewardCoin = isSushi ? tasks.CurrentLiveStreamTask().RewardCoin : tasks.LiveReward(type)};
    mukbang->SetUp(foods, mukbangUI, isSushi ? plateSpriteDefault : nullptr, presetFoodTex);
  };
  Hub().ShowLevelBreak({this, openRoom}, kCoverTime, 0, true);
}

void StageController::CompleteLive(bool isLiveSushi) {
  if (!isLiveSushi) return;
  LogSushiGame("complete_sushigame_day_");
  const TaskController& tasks = *TaskController::Instance();
  for (int index : tasks.TaskDone) {
    const TaskData& task = tasks.CurrentTasks.at(index);
    if (task.Type != TaskType::LiveSushiMaking) continue;
    Hub().ShowMissionCompleteNotice(task.Title(), task.Type, task.RequiredItemSprite());
  }

  GameData& saved = SavedGame();
  if (++saved.LiveTaskIndex >= tasks.DayQuota()) {
    saved.LiveTaskIndex = 0;
    GlobalController::IsDayUp = true;
    Prefs::SetInt(Constants::Prefs::DayUp, 1);
    ++saved.DayIndex;
    // The next scene opens on the new day's screen, which the bonus of the day may follow.
    Hub().dayUp->LoadAhead();
    Hub().uiDailyBonus->LoadAheadIfDue();
  }
  SaveGame();
  Hub().UpdateDayProgress();
}

void StageController::NextLevel() {
  GlobalController::ReplayingLevel = 0;
  Hub().ShowLevelBreak({this, [] { Scenes::Load(Scenes::ActiveName()); }}, kCoverTime, 0, false);
  if (showingInter) Ads().ShowInterstitial("Next Level");
}

void StageController::ShowTut(TutorialType type, std::vector<Vec2> nodePositions) {
  tutHand->ShowOnly({.Type = type, .NodePositions = std::move(nodePositions)}, 0);
}

void StageController::ShowTut(TutorialType type, std::vector<ObjectRef> nodes) {
  tutHand->ShowOnly({.Type = type, .Nodes = std::move(nodes)}, 0);
}

void StageController::HideTut() { tutHand->StopAndHide(); }

void StageController::ShowEndAds() { Ads().ShowMREC(); }

void StageController::WatchAdsSkipLevel() { Ads().ShowRewardedVideo({this, &StageController::SkipLevel}, "SkipLevel"); }

void StageController::SkipLevel() {
  showingInter = false;
  GameData& saved = SavedGame();
  if (ranges::count(saved.Levels, saved.DayIndex) == 0) saved.Levels.push_back(saved.DayIndex);
  GlobalController::ReplayCount = 0;
  saved.DayIndex = std::max(saved.DayIndex, ++*GlobalController::CurrentDayIndex);
  SaveGame();
  NextLevel();
}

void StageController::Next(int earning) {
  SavedGame().AddCoin(earning);
  SaveGame();
  const int day = SavedGame().DayIndex;
  day <= 0 || (day % 2 == 1 && day != 1) ? NextLevel() : Hub().ShowRateUs();
}

}  // namespace korva
