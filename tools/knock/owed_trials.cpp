// Each flow that takes coins or counts a deed before it gives what the player earned is ended by SIGKILL at one of
// twenty moments spread over it. The next start must give what the flow owed once, and lose nothing else.
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "game/core/constants.h"
#include "game/core/data_controller.h"
#include "game/core/food_data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/stage_controller.h"
#include "game/core/task_controller.h"
#include "game/live/mukbang.h"
#include "game/live/rewardometer.h"
#include "game/live/ui_mukbang.h"
#include "game/rewards/ui_blind_bag.h"
#include "game/rewards/ui_daily_bonus.h"
#include "game/rewards/ui_lucky_spin.h"
#include "game/shell/game_ui_controller.h"
#include "game/shopping/ui_ship_food.h"
#include "game/shopping/ui_ship_food_item.h"
#include "knock/trials.h"
#include "platform/disk_files.h"
#include "playtest/playtest.h"

namespace korva {
namespace {

namespace Key = Constants::Prefs;

constexpr int kMoments = 20;
constexpr int kCoins = 2000;

struct Flow {
  const char* name;
  float seconds;                  // Over which the moments are spread.
  void (*begin)(Playtest& game);  // Starts it on Home.
  bool isNextDay = false;         // It is given by the deal of the next day.
  bool paysByChance = false;      // A spin or a bag: the start pays more than the coins owed on the disk.
};

void Settle(Playtest& game) {
  game.WaitUntil([&] {
    if (game.CanTap("AdClose")) game.Tap("AdClose");
    return Scenes::ActiveName() == "Game";
  });
  game.Wait(1, kCheapFrame);
}

void SpinTheWheel(Playtest&) {
  Hub().ShowLuckySpin();
  Hub().uiLuckySpin->OnButtonSpin();
}
void OpenABagAndTearIt(Playtest& game) {
  Hub().ShowBlindBagUnlock();  // As the video's reward does.
  game.Wait(1, kCheapFrame);
  Hub().uiBlindBag->OnDrag();
}
void ClaimTheSeventhGift(Playtest&) { Hub().uiDailyBonus->Claim(); }
void FinishTheMissions(Playtest&) {
  for (int i = 0; i < TaskController::kMissionsPerList; ++i) TaskController::Instance()->SetTaskDone(i);
}
void EndASushiLive(Playtest& game) {
  std::vector<FoodData> plate(1, FoodDataController::Instance()->FoodsOf(FoodOrigin::Ship).at(0));
  StageController::Instance()->StartLiveMukbang(plate, TaskType::LiveSushiMaking, nullptr);
  game.Wait(2, kCheapFrame);
  StageController::Instance()->mukbang->OnCharacterFinishEating(1);
  game.Wait(3, kCheapFrame);
  StageController::Instance()->mukbangUI->rewardometer->OnClaim();
}
void OrderThreeDishes(Playtest&) {
  UIShipFood& delivery = *Hub().shipFoodUI;
  Hub().ShowDeliveryUI();
  const auto rows = delivery.object()->FindAllInChildren<UIShipFoodItem>();
  for (int i = 0; i < 3; ++i) rows.at(i)->ChangeAmount(1);
  delivery.OnPurchase();
}

const Flow kFlows[] = {{"wheel", 6, SpinTheWheel, false, true},
                       {"bag", 6, OpenABagAndTearIt, false, true},
                       {"login gift", 5, ClaimTheSeventhGift, false, true},
                       {"missions", 1, FinishTheMissions, true},
                       {"live", 8, EndASushiLive},
                       {"delivery", 12, OrderThreeDishes}};

PlaytestOptions OnDayThree(const std::filesystem::path& folder) {
  return {
      .dataFolder = folder, .prepare = [] {
        Prefs::SetInt(Key::WipePending, 0);
        Prefs::SetString(std::string(Constants::PackageName) + ".gamedata",
                         WriteRecord(GameData{.Coin = kCoins, .DayIndex = 3}));
        Prefs::SetString(std::string(Constants::PackageName) + ".tasks",
                         WriteRecord(TaskSaveData{.IDs = {1, 5, 10, 11}, .TaskDone = {false, false, false, false}}));
        Prefs::SetString(Key::LastLogin, "2026-01-04");  // The sixth gift was claimed yesterday.
        Prefs::SetString(Key::MissionsDealtOn, "2026-01-05");
        for (const char* key : {Key::LoginDay, Key::RewardDay}) Prefs::SetInt(key, 5);
        for (const char* key :
             {Key::Ftue, Key::FirstMissionComplete, Key::MinimartUnlocked, Key::HomeButtonsUnlocked, Key::IsFreeSpin})
          Prefs::SetInt(key, 1);
      }};
}

// The coins, and what is owed in coins, as the game last flushed them.
// Read before the next start, and valued once the catalogue of missions is there.
int ValueIn(const nlohmann::json& store, int listReward) {
  const auto record = [&](const char* suffix) {
    const std::string key = std::string(Constants::PackageName) + suffix;
    return store.contains(key) ? nlohmann::json::parse(store.at(key).get<std::string>()) : nlohmann::json::object();
  };
  const auto owed = record(".owed");
  const int pending = store.value(Key::MissionRewardPending, 0) == 1 ? listReward : 0;
  return record(".gamedata").value("Coin", 0) + owed.value("LiveReward", 0) + owed.value("Order", 0) + pending;
}

void TearOwedBags(Playtest& game) {
  for (int bag = 0; bag < 4 && Owed().Bags > 0; ++bag) {
    game.Wait(1, kCheapFrame);
    Hub().uiBlindBag->OnDrag();
    game.Wait(4, kCheapFrame);
    Hub().uiBlindBag->Hide();
  }
}

}  // namespace

int OwedCount() { return std::ssize(kFlows) * kMoments; }

void OwedTrial(int number, const std::filesystem::path& folder) {
  const Flow& flow = kFlows[number / kMoments];
  const float moment = flow.seconds * (number % kMoments + 0.5f) / kMoments;
  const pid_t victim = fork();
  Require(victim >= 0, "cannot fork");
  if (victim == 0) {
    Playtest game(OnDayThree(folder));
    Settle(game);
    DiskFiles().Write(folder / "list reward", std::to_string(TaskController::Instance()->ListReward()));
    flow.begin(game);
    game.Wait(moment, kCheapFrame);
    kill(getpid(), SIGKILL);
  }
  int status = 0;
  waitpid(victim, &status, 0);
  Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, fmt::format("the {} flow ended by itself", flow.name));

  PlaytestOptions options{.dataFolder = folder};
  if (flow.isNextDay) options.now = "2026-01-06T09:00:00";
  const auto store = nlohmann::json::parse(DiskFiles().Read(folder / "preferences.json").value());
  {
    Playtest game(options);
    Settle(game);
    const int owed = ValueIn(store, std::stoi(DiskFiles().Read(folder / "list reward").value()));
    game.Wait(3, kCheapFrame);
    TearOwedBags(game);
    const int given = SavedGame().Coin;
    Require(owed >= kCoins, fmt::format("{}: the save holds {} coins and debts, of {}", flow.name, owed, kCoins));
    Require(flow.paysByChance ? given >= owed : given == owed,
            fmt::format("{}: the start has {} coins, of {} saved and owed", flow.name, given, owed));
    Require(Owed().IsEmpty(), fmt::format("{}: something is still owed after the first Home", flow.name));
  }
  Playtest again(options);
  const int coins = SavedGame().Coin;
  Settle(again);
  again.Wait(3, kCheapFrame);
  Require(SavedGame().Coin == coins && Owed().IsEmpty(), fmt::format("{}: a second start gave again", flow.name));
  RequireNoErrors();
}

}  // namespace korva
