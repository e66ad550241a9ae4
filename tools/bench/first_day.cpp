// A new player's first day alone, played as the browser build's benchmark plays it, so that the page's frames can be
// set against the desktop's at the same size.
#include "bench/benchmark.h"
#include "bench/frame_meter.h"
#include "playtest/player.h"

namespace korva {
namespace {

void Run(std::span<const int> arguments) {
  const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  const WindowOptions window{.title = "korvanest-bench",
                             .size = Vec2i(arguments[0], arguments[1]),
                             .vsync = false,
                             .isOffscreen = !hasDisplay};
  FrameMeter meter(window);
  PlaytestOptions options = meter.Options();
  options.forTesting = true;  // As the page's ?testing is.
  Playtest game(options);
  Player(game).PlayDays(1);
  meter.PrintScreens(FrameMeter::kSeenOnly);
}

const Benchmark kFirstDay("first-day", {"WIDTH", "HEIGHT"},
                          "Plays the first day in the testers' mode, as the browser build's benchmark does, and times "
                          "the screens that it shows.",
                          Run);

}  // namespace
}  // namespace korva
