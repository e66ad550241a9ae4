// Each flow that takes coins or counts a deed before it gives what the player earned is ended by SIGKILL at one of
// twenty moments spread over it. The next start must give what the flow owed once, and lose nothing else.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/storage/prefs.h"
#include "engine/ui/raw_image.h"
#include "game/core/constants.h"
#include "game/core/data_controller.h"
#include "game/core/food_data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/stage_controller.h"
#include "game/core/task_controller.h"
#include "game/live/food_item.h"
#include "knock/trials.h"
#include "platform/disk_files.h"
#include "playtest/playtest.h"

namespace korva {
namespace {

namespace Key = Constants::Prefs;

constexpr int kMoments = 20;
constexpr int kCoins = 2000;
constexpr Vec2 kLift{0, -100};
constexpr int kMostPicks =
    12;  // More than a mart's list asks for.  // How far above the finger a food rides, in the window of 540 x 960.

struct Flow {
  const char* name;
  float seconds;                 // From its first press, over which the moments are spread.
  void (*play)(Playtest& game);  // Plays it from Home as a player would, as far as it goes.
  bool isNextDay = false;        // It is given by the deal of the next day.
  bool paysByChance = false;     // A spin or a bag: the start pays more than the coins owed on the disk.
  bool isGiftDue = false;        // The login gift comes up on Home; else it was claimed today.
};

void Settle(Playtest& game) {
  game.WaitUntil([&] {
    if (game.CanTap("AdClose")) game.Tap("AdClose");
    return Scenes::ActiveName() == "Game";
  });
  game.Wait(1, kCheapFrame);
}

// As soon as the control takes presses.
void Press(Playtest& game, std::string_view path) {
  game.WaitFor(path);
  game.Tap(path);
}

// Taps a control that may bring an interstitial, and closes it.
void TapThrough(Playtest& game, std::string_view path) {
  Press(game, path);
  game.Step(2);
  if (game.CanTap("AdClose")) game.Tap("AdClose");
}

void Tear(Playtest& game) {
  game.WaitFor("SwipeHint/Hand");
  game.Drag({150, 400}, {390, 400}, 0.1f);
}

Vec2 PlaceOf(ObjectRef object) {
  return Screen::ToWindow(Vec2(object->Position()) * kPixelsPerUnit + Screen::Size() / 2.f);
}

// Brings each food on the table to the mouth, a bite at a time, and claims the reward that the live ends on.
void EatAndClaim(Playtest& game) {
  game.WaitUntil([] { return GlobalController::CurrentStage == StageScreen::LiveStream; });
  game.Wait(2.2f, kCheapFrame);
  for (const Ref<FoodItem>& food : game.Find("Live")->FindAllInChildren<FoodItem>()) {
    for (int go = 0; go < 6 && food && !food->IsCompletelyEaten(); ++go) {
      game.Down(PlaceOf(food->avatar));
      game.Step(2);
      game.Move(PlaceOf(game.Find(food->IsPetTreat() ? "PetMouth" : "Mouth")) - kLift);
      game.Wait(1.25f, kCheapFrame);
      game.Up();
      game.Wait(0.25f, kCheapFrame);
    }
  }
  TapThrough(game, "Claim");
}

void SpinTheWheel(Playtest& game) {
  TapThrough(game, "SpinPlace/Spin");
  TapThrough(game, "LuckyWheel/Content/Spin");
}
void BuyABagByVideoAndTearIt(Playtest& game) {
  TapThrough(game, "BagPlace/Bag");
  Press(game, "BagPopup/Card/Confirm");
  Press(game, "AdDone");  // The video, watched to its end.
  Tear(game);
}
void ClaimTheSeventhGift(Playtest& game) { TapThrough(game, "LoginBonus/Card/Claim"); }
void FinishTheMissions(Playtest&) {  // As skips by video do, away from the popup that pays for them.
  for (int i = 0; i < TaskController::kMissionsPerList; ++i) TaskController::Instance()->SetTaskDone(i);
}
void EatASushiLive(Playtest& game) {
  std::vector<FoodData> plate(1, FoodDataController::Instance()->FoodsOf(FoodOrigin::Ship).at(0));
  StageController::Instance()->StartLiveMukbang(plate, TaskType::LiveSushiMaking, nullptr);
  EatAndClaim(game);
}
void OrderThreeDishesAndEatThem(Playtest& game) {
  TapThrough(game, "Menu/Delivery");
  game.Wait(1.7f, kCheapFrame);
  game.Tap("RoastedChicken/Add");
  for (int more = 0; more < 2; ++more) game.Tap("RoastedChicken/InOrder/Plus");
  game.Tap("Order/End/Pay");
  EatAndClaim(game);
}
void FillACartAndEatIt(Playtest& game) {
  TapThrough(game, "Menu/Mart");
  game.Wait(1.7f, kCheapFrame);
  for (int picked = 0; picked < kMostPicks && !game.CanTap("Next"); ++picked)
    Press(game, picked % 2 == 0 ? "ChipsSeaSalt" : "ChipsCheese");
  TapThrough(game, "Next");
  game.Wait(0.5f, kCheapFrame);
  for (;;) {
    const auto& belt = game.Find("ScanPlace")->children();
    const auto top =
        std::find_if(belt.rbegin(), belt.rend(), [](const auto& item) { return Sight::PressPoint(*item).has_value(); });
    if (top == belt.rend()) break;
    game.Drag(*Sight::PressPoint(**top), game.CenterOf("Scanner"));
    game.Wait(0.2f, kCheapFrame);
  }
  TapThrough(game, "PayPanel/Card/Pay");
  EatAndClaim(game);
}

const Flow kFlows[] = {{"wheel", 6, SpinTheWheel, false, true},
                       {"bag", 8, BuyABagByVideoAndTearIt, false, true},
                       {"login gift", 5, ClaimTheSeventhGift, false, true, true},
                       {"missions", 1, FinishTheMissions, true},
                       {"live", 10, EatASushiLive},
                       {"delivery", 27, OrderThreeDishesAndEatThem},
                       {"mart", 37, FillACartAndEatIt}};

PlaytestOptions OnDayThree(const std::filesystem::path& folder, const Flow& flow) {
  return {
      .dataFolder = folder, .prepare = [&flow] {
        Prefs::SetInt(Key::WipePending, 0);
        Prefs::SetString(std::string(Constants::PackageName) + ".gamedata",
                         WriteRecord(GameData{.Coin = kCoins, .DayIndex = 3}));
        Prefs::SetString(std::string(Constants::PackageName) + ".tasks",
                         WriteRecord(TaskSaveData{.IDs = {1, 5, 10, 11}, .TaskDone = {false, false, false, false}}));
        // The sixth gift was claimed yesterday, or the seventh today.
        Prefs::SetString(Key::LastLogin, flow.isGiftDue ? "2026-01-04" : "2026-01-05");
        for (const char* key : {Key::LoginDay, Key::RewardDay}) Prefs::SetInt(key, flow.isGiftDue ? 5 : 6);
        Prefs::SetString(Key::MissionsDealtOn, "2026-01-05");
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

// Tears each bag that opens, and dismisses it.
void TearOwedBags(Playtest& game) {
  for (int bag = 0; bag < 4 && Owed().Bags > 0; ++bag) {
    Tear(game);
    game.WaitFor("MysteryBag/Shade");
    game.Wait(0.5f, kCheapFrame);
    game.Tap("MysteryBag/Shade");
    game.Wait(0.5f, kCheapFrame);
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
    std::optional<double> killAt;
    Playtest* game = nullptr;
    PlaytestOptions options = OnDayThree(folder, flow);
    options.aroundFrame = [&](const std::function<void()>& step) {
      step();
      if (killAt && game->Elapsed() >= *killAt) kill(getpid(), SIGKILL);
    };
    Playtest play(options);
    game = &play;
    try {
      Settle(play);
      DiskFiles().Write(folder / "list reward", std::to_string(TaskController::Instance()->ListReward()));
      killAt = play.Elapsed() + moment;
      flow.play(play);
      play.Wait(flow.seconds + 1, kCheapFrame);
    } catch (const std::exception& error) {
      DiskFiles().Write(folder / "why", error.what());
    }
    _exit(1);
  }
  int status = 0;
  waitpid(victim, &status, 0);
  Require(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL,
          fmt::format("the {} flow ended by itself: {}", flow.name, DiskFiles().Read(folder / "why").value_or("")));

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
