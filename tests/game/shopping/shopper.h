// Shops in the real game by pointer, and eats what was bought.
#pragma once

#include <gmock/gmock.h>

#include "../live/show.h"
#include "engine/ui/scroll_view.h"
#include "game/core/food_identifiers.h"
#include "game/core/global_controller.h"
#include "game/core/task_controller.h"
#include "support/ads.h"
#include "support/services.h"

namespace korva {

// Past the day on which the delivery opens, with missions for the mart, the pet and the delivery.
inline Save ShoppingDay(int coins) { return {.day = 3, .coins = coins, .missions = {5, 8, 9, 10}}; }

class Shopper : public Show {
 public:
  using Show::Show;

  template <class Food>
  void SetMission(int position, Food food) {
    TaskController::Instance()->CurrentTasks.at(position).RequiredFood = static_cast<int>(food);
  }

  // Taps a control that may bring an interstitial.
  void TapThrough(std::string_view path) {
    WaitFor(path);
    Tap(path);
    Step(2);
    SkipAdIfAny(*this);
  }

  void Enter(std::string_view place) {
    TapThrough(fmt::format("Menu/{}", place));
    Wait(1.7f);
  }

  // Drags the list, without a fling, until the object is in the open.
  void ScrollTo(std::string_view path) {
    const ObjectRef goal = Find(path);
    for (int drag = 0; drag < 30 && (PlaceOf(goal).y < 330 || PlaceOf(goal).y > 640); ++drag) {
      const Vec2 grip{270, 480};
      Down(grip);
      for (int i = 1; i <= 4; ++i) {
        Step();
        Move(grip + Vec2(0, PlaceOf(goal).y > grip.y ? -60 : 60) * static_cast<float>(i));
      }
      Wait(0.4f, 0.05f);
      Release();
    }
  }

  void Pick(std::string_view path) {
    ScrollTo(path);
    Tap(path);
  }

  void GoToDesk() {
    TapThrough("Next");
    Wait(0.5f);
  }

  // The item that lies on top.
  Vec2 NextOnBelt() {
    const auto& items = Find("ScanPlace")->children();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
      if (const auto point = Sight::PressPoint(**item)) return *point;
    }
    throw std::runtime_error("nothing is left on the belt");
  }
  void Scan(int count) {
    for (int i = 0; i < count; ++i) {
      Drag(NextOnBelt(), CenterOf("Scanner"));
      Wait(0.2f);
    }
  }

  void LeaveMart() {
    Tap("MiniMart/Exit");
    WaitFor("Confirm");
    Tap("Confirm");
    Wait(0.3f);
  }

  // Waits for the show, and returns the names of its foods in the order served.
  std::vector<std::string> AwaitShow() {
    WaitUntil([] { return GlobalController::CurrentStage == StageScreen::LiveStream; }, 10);
    Wait(2.2f);
    foods = Find("Live")->FindAllInChildren<FoodItem>();
    std::vector<std::string> names;
    for (const auto& food : foods) names.push_back(food->Data().Name);
    return names;
  }

  void EatAll() {
    for (const auto& food : foods) EatUp(*food);
    WaitFor("Claim");
  }

  void ClaimAndGoHome() {
    const auto stage = StageController::Instance();
    Tap("Claim");
    WaitUntil([&] { return SkipAdIfAny(*this), !stage; }, 10);
  }

  std::vector<bool> MissionsDone() const { return DataController::Instance()->TaskSaves.TaskDone; }
  int CoinsOnDisk() const { return ReadRecord<GameData>(Prefs::GetString(RecordKey(".gamedata"), "")).Coin; }
};

}  // namespace korva
