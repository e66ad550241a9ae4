// A scene that holds the controllers of the whole run on the local services, and a button that stands for the game.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "game/core/asset_controller.h"
#include "game/core/data_controller.h"
#include "game/core/dont_destroy_controller.h"
#include "game/core/global_controller.h"
#include "game/services/google_ads_controller.h"
#include "game/services/max_ads_controller.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/panels.h"
#include "scenes/splash_scene.h"
#include "scenes/tables/decor_table.h"
#include "sdk/local/ad_stage.h"
#include "support/ads.h"
#include "support/expect_error.h"
#include "support/services.h"

namespace korva {

using namespace testing;

// Counts how often its action runs. It goes with the scene.
struct Counter : Component {
  int count = 0;
  Action Counting() {
    return {this, [this] { ++count; }};
  }
};

class ServicesTest : public Test {
 protected:
  // Leaves the scene open and nothing initialised yet.
  void Open(std::string settings = "{}", bool forTesting = false) {
    game.reset();
    game.emplace(PlaytestOptions{.prepare = [settings] { SetServices(settings); },
                                 .scene = [this, forTesting] { BuildScene(forTesting); }});
  }
  // On the second day, with every first load answered and no events on record.
  void Launch(std::string settings = "{}", bool forTesting = false) {
    Open(std::move(settings), forTesting);
    game->Wait(AdStage::kAppOpenLoadSeconds + 0.1f);
    SavedGame().DayIndex = 1;
    ForgetEvents();
  }

  static MAXAdsController& Mediation() { return *MAXAdsController::Instance(); }
  static GoogleAdsController& Network() { return *GoogleAdsController::Instance(); }

  // Asks for one, and closes it if it comes.
  bool ShowsInterstitial() {
    Ads().ShowInterstitial("Next Level");
    game->Step(2);
    return SkipAdIfAny(*game);
  }

  std::optional<Playtest> game;
  Ref<Counter> counter;

 private:
  void BuildScene(bool forTesting) {
    if (!DontDestroyController::Instance()) {
      const Node kept = Object::Create("Services");
      kept.Add<DontDestroyController>();
      kept.Add<GlobalController>()->ForTesting = forTesting;
      LoadDecorTable(*kept.Add<AssetController>());
      kept.Add<DataController>();
      BuildServices(kept);
    }
    const Node screen = kit::RootCanvas(ObjectRef(&World::SceneRoot()), "Screen", {}, 0);
    counter = screen.Add<Counter>();
    kit::Button(screen, "GameButton", "pink", "Play").At(0, -300).OnPress(counter->Counting());
  }
};

}  // namespace korva
