// The mart's shelves, dragged from end to end and back in the real game, with a full cart and the banner showing.
#include <fmt/format.h>

#include "bench/timed_device.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "game/core/data_controller.h"
#include "game/shell/game_ui_controller.h"
#include "platform/offscreen_device.h"
#include "playtest/playtest.h"

namespace korva {
namespace {

// In the window's pixels.
constexpr Vec2 kGrip{270, 450};
constexpr float kDragPerFrame = 12;

// The wait's condition also acts: each time it is checked it closes an ad that can be tapped away,
// since "Game" may not become the active scene while one is up. The coins come before the shelves
// open, so that all four foods can be paid for.
void FillCart(Playtest& game) {
  game.WaitUntil([&] {
    if (game.CanTap("AdClose")) game.Tap("AdClose");
    return Scenes::ActiveName() == "Game";
  });
  game.Wait(1);
  SavedGame().AddCoin(1000);
  Hub().ShowMiniMartUI();
  for (const char* food : {"ChipsSeaSalt", "ChipsCheese", "ChipsShrimp", "CrispsTomato"}) {
    game.WaitFor(food);
    game.Tap(food);
  }
  game.Wait(1.5f);
}

// The finger goes down once and is not lifted, so the run is one long drag. FRAMES must be above
// zero, as the sum is divided by it.
void Run(std::span<const int> arguments) {
  const int frames = arguments[0];
  Playtest game;
  const auto device = std::make_shared<TimedDevice>(MakeOffscreenDevice());
  Graphics::Open([device] { return device; });
  FillCart(game);
  game.Picture();  // Loads the atlases.

  const auto shelves = game.Find<ScrollView>("Shelves");
  Vec2 finger = kGrip;
  float step = -kDragPerFrame;
  game.Down(finger);
  double own = 0;
  int mostCalls = 0;
  for (int i = 0; i < frames; ++i) {
    const float position = shelves->NormalizedPosition().y;
    // Turns only at the ends: a position of 0 or less sets the step to +12 pixels, 1 or more sets
    // it to -12, and anything between keeps the last direction.
    if (position <= 0 || position >= 1) step = position <= 0 ? kDragPerFrame : -kDragPerFrame;
    game.Move(finger += Vec2(0, step));
    device->milliseconds = 0;
    const double total = Milliseconds([&] {
      game.Step();
      Graphics::DrawFrame();
    });
    own += total - device->milliseconds;
    // The peak over all frames, not a mean, so a single costly frame shows.
    mostCalls = std::max(mostCalls, Graphics::DrawCalls());
  }
  fmt::print("our own code: {:.3f} ms/frame; draw calls: at most {}\n", own / frames, mostCalls);
}

const Benchmark kShelves("shelves", {"FRAMES"}, "Scrolls the mart's full shelves.", Run);

}  // namespace
}  // namespace korva
