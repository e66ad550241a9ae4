// Korva Nest in a browser: reads the page's options, puts the layers together and hands the frames to the page.
#include "engine/assets/assets.h"
#include "platform/machine.h"
#include "platform/main_loop.h"
#include "platform/web/page.h"
#include "scenes/launch.h"

namespace korva {
namespace {

constexpr char kTitle[] = "Korva Nest", kIcon[] = "splash/app_icon";
// The page fills it from the browser's storage before the game starts, and keeps what is saved there.
constexpr char kDataFolder[] = "/save";

// They live for as long as the page.
struct Game {
  Window window{{.title = kTitle}};
  App app{Machine::MakePlatform(kDataFolder)};
  MainLoop loop{app, window};
};

}  // namespace
}  // namespace korva

int main() {
  using namespace korva;
  try {
    static Game game;
    Machine::OpenScreen(game.window.PixelSize());
    Launch({.forTesting = Page::HasOption("testing")});
    Page::Run([] { game.loop.RunFrame(); });
  } catch (const std::exception& failure) {
    Page::Fail(failure.what());
  }
}
