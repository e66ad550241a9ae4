// Korva Nest in a browser: reads the page's options, puts the layers together and hands the frames to the page.
#include <emscripten.h>

#include "engine/assets/assets.h"
#include "platform/machine.h"
#include "platform/main_loop.h"
#include "platform/web/page.h"
#include "scenes/launch.h"

namespace korva {
namespace {

constexpr char kTitle[] = "Korva Nest";
// The page fills it from the browser's storage before the game starts, and keeps what is saved there.
constexpr char kDataFolder[] = "/save";

// Built without shared memory, the page has no threads: handed-off work waits for the main loop.
Platform PagePlatform() {
  Platform platform = Machine::MakePlatform(kDataFolder);
  platform.hasThreads = false;
  return platform;
}

// They live for as long as the page.
struct Game {
  Window window{{.title = kTitle}};
  App app{PagePlatform()};
  MainLoop loop{app, window};
};

Game* game = nullptr;

}  // namespace
}  // namespace korva

// The page calls it when it is hidden, since a hidden page has no frames: the app goes to the background at once.
extern "C" EMSCRIPTEN_KEEPALIVE void korva_take_events() {
  if (korva::game) korva::game->loop.TakeEvents();
}

// The page stands a sign of its own over the game, which waits under it as in the background, or takes it away.
extern "C" EMSCRIPTEN_KEEPALIVE void korva_hold(int isHeld) {
  if (korva::game) korva::game->loop.Hold(isHeld != 0);
}

int main() {
  using namespace korva;
  try {
    game = new Game;
    Machine::OpenScreen(game->window.PixelSize());
    Launch({.forTesting = Page::HasOption("testing"), .progressAtStart = Page::LoadedShare()});
    Page::Run([] { game->loop.RunFrame(); });
  } catch (const std::exception& failure) {
    Page::Fail(failure.what());
  }
}
