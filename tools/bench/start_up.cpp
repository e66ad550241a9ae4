/*
 * Measures the game in forked children, each of which does its work and ends in Leave while the
 * parent waits. PrintStartUp times that wait, takes the fastest of several starts for an empty
 * window and for RunningGame, and prints the difference. PrintMinimised ignores the wait's length:
 * a second thread in the child measures and prints while the main thread runs the loop. Work given
 * to InNewProcess must not return, or the child would carry on into the parent's code.
 */
#include "bench/start_up.h"

#include <SDL_events.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "bench/timed_device.h"
#include "engine/assets/assets.h"
#include "engine/scene/time.h"
#include "platform/desktop/heap_warmer.h"
#include "platform/machine.h"
#include "platform/main_loop.h"
#include "scenes/launch.h"

namespace korva {
namespace {

constexpr int kStarts = 5, kFramesBeforeMinimising = 30;
constexpr std::chrono::seconds kTimeMinimised{3};
constexpr std::chrono::seconds kTimeToSettle{1};  // For the save, and for the atlases that are being decoded.

// The game as main() puts it together, up to its first finished frame.
struct RunningGame {
  RunningGame(const WindowOptions& options, const std::filesystem::path& dataFolder)
      : window(options), app(Machine::MakePlatform(dataFolder)) {
    Machine::OpenScreen(window.PixelSize());
    window.SetIcon(*Assets::Sprite("splash/app_icon"));
    Launch({});
    loop.RunFrame();
    // Waits for the device, or the time would end when the frame is handed over, not when it is
    // drawn.
    FinishPicture();
  }

  HeapWarmer warmer;
  Window window;
  App app;
  // Last, because it refers to the app and the window, and members are built in the order they are
  // declared.
  MainLoop loop{app, window};
};

// Runs `work` in a process of its own, and returns the milliseconds until it calls Leave.
double InNewProcess(const std::function<void()>& work) {
  // Text still in the buffer would be copied into the child, and printed twice.
  std::fflush(stdout);
  // Stays 1 if the fork fails and there is no child to wait for, so the check below throws then
  // too.
  int status = 1;
  const double time = Milliseconds([&] {
    const pid_t child = fork();
    if (child == 0) work();
    waitpid(child, &status, 0);
  });
  if (status != 0) throw std::runtime_error("the game did not start");
  return time;
}

// Without closing anything, which would count as time.
[[noreturn]] void Leave() {
  std::fflush(stdout);
  _exit(0);
}

// Other load on the machine can only add time, so the least disturbed start is the fastest.
double FastestStart(const std::function<void()>& start) {
  double fastest = InNewProcess(start);
  for (int i = 1; i < kStarts; ++i) fastest = std::min(fastest, InNewProcess(start));
  return fastest;
}

void PushWindowEvent(Uint8 kind) {
  SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = kind}};
  SDL_PushEvent(&event);
}

}  // namespace

void PrintStartUp(const WindowOptions& window, const std::filesystem::path& dataFolder) {
  const double empty = FastestStart([&] {
    Window emptyWindow(window);
    emptyWindow.Present();
    Leave();
  });
  const double splash = FastestStart([&] {
    const RunningGame game(window, dataFolder);
    Leave();
  });
  fmt::print("start-up: {:.0f} ms more than an empty window's {:.0f} ms\n", splash - empty, empty);
}

void PrintMinimised(const WindowOptions& window, const std::filesystem::path& dataFolder) {
  InNewProcess([&] {
    RunningGame game(window, dataFolder);
    for (int i = 0; i < kFramesBeforeMinimising; ++i) game.loop.RunFrame();
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    std::thread([] {
      std::this_thread::sleep_for(kTimeToSettle);
      const auto frame = Time::Frame();
      double busy = 0;
      const double passed = Milliseconds([&] {
        // This clock counts all threads of the process, and a sleeping one adds next to nothing,
        // so the figure is the main loop's: 30 ms busy in 3000 ms prints as 1.00 %.
        busy = CpuMilliseconds([] { std::this_thread::sleep_for(kTimeMinimised); }, CLOCK_PROCESS_CPUTIME_ID);
      });
      fmt::print("minimised: {} frames, {:.2f} % of a core\n", Time::Frame() - frame, 100 * busy / passed);
      Leave();
    }).detach();
    while (true) game.loop.RunFrame();
  });
}

}  // namespace korva
