// The real game, on Home, for the tests of what comes round each day.
#pragma once

#include <gmock/gmock.h>

#include "game/core/data_controller.h"
#include "game/core/task_controller.h"
#include "support/ads.h"
#include "support/saved_game.h"

namespace korva {

class DailyGame : public Playtest {
 public:
  explicit DailyGame(PlaytestOptions options) : Playtest(std::move(options)) { ReachHome(*this); }
  explicit DailyGame(Save save) : DailyGame(Saved(std::move(save))) {}

  // As soon as the control takes input; returns when what it opens or closes has come to rest.
  void Press(std::string_view path) {
    WaitFor(path, 6);
    Tap(path);
    Wait(0.5f);
  }

  void Restart(std::string_view isoTime = {}) {
    if (!isoTime.empty()) SetDate(isoTime);
    Relaunch();
    ReachHome(*this);
  }

  TaskController& Tasks() const { return *TaskController::Instance(); }
};

}  // namespace korva
