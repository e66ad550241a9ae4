// The seven photos of a finished plate, in the real game at 540 x 960.
#include <fmt/format.h>

#include "bench/benchmark.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "game/cooking/rolled_sushi.h"
#include "game/cooking/snapshot_controller.h"
#include "game/cooking/sushi_roll_game.h"
#include "game/core/stage_controller.h"
#include "playtest/playtest.h"

namespace korva {
namespace {

// Takes whatever step is open, with the first ingredient of each list.
void Cook(Playtest& game) {
  if (game.CanTap("SushiRoll/Done")) return game.Tap("SushiRoll/Done");
  if (game.IsVisible("CutGuide")) {
    const Rect guide = *Sight::VisibleRect(*game.Find("CutGuide"));
    return game.Drag(guide.At({0.5f, 0}), guide.At({0.5f, 1}));
  }
  for (const SeenObject& seen : game.Look()) {
    if (!seen.press || !seen.object->name.starts_with("Ingredient ")) continue;
    game.TapAt(*seen.press);
    return game.Wait(1);
  }
}

// Reading the photos back makes sure that the device has finished them, so the time is an upper bound.
void Photograph(const SushiRollGame& sushi) {
  const auto camera = SnapshotController::Instance();
  camera->TakeSnapshot(sushi.sushiPlate, sushi.captureSizeSushiPlate)->Read();
  for (const auto& slice : sushi.sushiPlate->object()->FindAllInChildren<RolledSushi>()) {
    camera->TakeSnapshot(slice, sushi.captureSizeSushiSlice)->Read();
  }
}

void Run(std::span<const int> arguments) {
  constexpr float kLongestGame = 120;
  Playtest game({.forTesting = true});
  game.WaitUntil([] { return Scenes::ActiveName() == "Game"; });
  game.Wait(1);
  const auto stage = StageController::Instance();
  stage->StartSushiGame();
  game.WaitUntil(
      [&] {
        Cook(game);
        return stage->sushiGame && stage->sushiGame->CurrentStep() == SushiRollGame::kFinish;
      },
      kLongestGame);
  game.Picture();  // In play, the plate has been on the screen before it is photographed.

  double total = 0, slowest = 0;
  for (int i = 0; i < arguments[0]; ++i) {
    const double time = Milliseconds([&] { Photograph(*stage->sushiGame); });
    total += time;
    slowest = std::max(slowest, time);
  }
  fmt::print("{:.2f} ms for seven photos; at worst {:.2f} ms\n", total / arguments[0], slowest);
}

const Benchmark kPhotos("photos", {"ROUNDS"}, "Photographs a finished plate and its six slices.", Run);

}  // namespace
}  // namespace korva
