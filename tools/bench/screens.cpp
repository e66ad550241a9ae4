// The whole game, with its ads, saving to a real disk: a new player's first day, a later day, and a tour of the rest.
#include <fmt/format.h>
#include <sys/resource.h>

#include <stdexcept>

#include "bench/frame_meter.h"
#include "bench/start_up.h"
#include "bench/tour.h"
#include "engine/core/toolchain.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/cooking/rolled_sushi.h"
#include "game/cooking/snapshot_controller.h"
#include "game/cooking/sushi_roll_game.h"
#include "game/core/stage_controller.h"
#include "platform/desktop/heap_warmer.h"

namespace korva {
namespace {

constexpr Vec2i kUsualSize{540, 960};
constexpr int kUndrawnDays = 3, kPhotoRounds = 5;
constexpr double kMegabyte = 1 << 20;

struct TemporaryFolder {
  TemporaryFolder() {
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() { std::filesystem::remove_all(path); }

  std::string path = std::filesystem::temp_directory_path() / "korvanest-bench-XXXXXX";
};

void PrintUndrawnPlay(Playtest& game, Player& player, FrameMeter& meter) {
  meter.isOn = false;
  const double before = game.Elapsed(), time = Milliseconds([&] { player.PlayDays(kUndrawnDays); });
  meter.isOn = true;
  fmt::print("play without drawing: {:.0f} times as fast as real time\n", (game.Elapsed() - before) * 1000 / time);
}

// Reading the photos back makes sure that the device has finished them, so the time is an upper bound.
void PrintPhotos(Playtest& game, Player& player) {
  player.PlayUntil([&] { return game.IsVisible("FinishedPlate"); });
  const SushiRollGame& sushi = *StageController::Instance()->sushiGame;
  const auto photograph = [&, camera = SnapshotController::Instance()] {
    camera->TakeSnapshot(sushi.sushiPlate, sushi.captureSizeSushiPlate)->Read();
    for (const auto& slice : sushi.sushiPlate->object()->FindAllInChildren<RolledSushi>()) {
      camera->TakeSnapshot(slice, sushi.captureSizeSushiSlice)->Read();
    }
  };
  double slowest = 0;
  for (int i = 0; i < kPhotoRounds; ++i) slowest = std::max(slowest, Milliseconds(photograph));
  fmt::print("a plate's seven photos: {:.1f} ms at worst\n", slowest);
  game.Wait(3);
}

// The frame in which the window takes a new shape re-lays the open screen, at the live, on Home and in the kitchen.
void PrintReLays(Playtest& game, Player& player) {
  constexpr Vec2i kShapes[] = {{960, 540}, {450, 1050}, {720, 960}, kUsualSize};
  double slowest = 0;
  for (const char* place : {"Live/Plate/Food", "Buttons/GoLive", "Ingredients/List"}) {
    player.PlayUntil([&] { return game.IsVisible(place); });
    for (const Vec2i shape : kShapes) {
      slowest = std::max(slowest, Milliseconds([&] {
                           game.Resize(shape);
                           game.Step();
                         }));
    }
  }
  fmt::print("a frame that re-lays the screen at a new shape: {:.1f} ms at worst\n", slowest);
}

void PrintWorstFrames(const FrameMeter& meter) {
  double worst = 0, worstReload = 0;
  int reloads = 0;
  // The first frame is start-up's.
  const auto frames = std::span(meter.frames()).subspan(1);
  for (const FrameMeter::Frame& frame : frames) {
    worst = std::max(worst, frame.whole);
    if (frame.isReload) worstReload = std::max(worstReload, frame.whole);
    reloads += frame.isReload;
  }
  fmt::print("worst of {} frames: {:.1f} ms\n", meter.frames().size(), worst);
  fmt::print("worst of {} scene reloads: {:.1f} ms; {} atlas pages loaded, {} of them again\n", reloads, worstReload,
             meter.device().pagesLoaded(), meter.device().pagesLoadedAgain());
  // A page that is drawn before it was loaded ahead goes to the device whole, in the frame that draws it. Play without
  // drawing leaves all that it showed to the next frame that is drawn.
  const auto sent = [](const FrameMeter::Frame& frame) { return frame.isAfterUndrawn ? 0 : frame.sentBytes; };
  const FrameMeter::Frame& sending = ranges::max(frames, {}, sent);
  fmt::print("the most pixels sent to the device in a frame: {:.1f} MB, on {}\n", sending.sentBytes / kMegabyte,
             FrameMeter::ScreenName(sending.screen));
}

void PrintMemory(const FrameMeter& meter) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  fmt::print("peak memory: {:.0f} MB; textures at most: {:.0f} MB, at the end: {:.0f} MB\n",
             usage.ru_maxrss * 1024 / kMegabyte, meter.mostTextureBytes() / kMegabyte,
             Texture::BytesInUse() / kMegabyte);
  meter.PrintMostTextures();
}

void Run(std::span<const int> arguments) {
  const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  const WindowOptions window{.title = "korvanest-bench",
                             .size = arguments.empty() ? kUsualSize : Vec2i(arguments[0], arguments[1]),
                             .vsync = false,
                             .isOffscreen = !hasDisplay};
  fmt::print("{} x {}, {}\n", window.size->x, window.size->y, hasDisplay ? "in a window" : "off screen");
  const TemporaryFolder folder;
  PrintStartUp(window, folder.path + "/start");
  PrintMinimised(window, folder.path + "/start");

  const HeapWarmer warmer;
  FrameMeter meter(window);
  PlaytestOptions options = meter.Options();
  options.dataFolder = folder.path + "/play";
  Playtest game(options);
  Player player(game);
  player.PlayDays(1);
  PrintUndrawnPlay(game, player, meter);
  TakeTour(game, player);
  PrintPhotos(game, player);
  PrintReLays(game, player);
  player.PlayDays(1);

  PrintWorstFrames(meter);
  PrintMemory(meter);
  meter.PrintScreens();
}

const Benchmark kScreens("screens", {}, "Plays the whole game at 540 x 960, and times every screen.", Run);
const Benchmark kScreensAtSize("screens", {"WIDTH", "HEIGHT"}, "The same in a window of another size.", Run);

}  // namespace
}  // namespace korva
