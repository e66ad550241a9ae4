// Korva Nest: reads the options and puts the layers together.
#include "engine/assets/assets.h"
#include "platform/command_line.h"
#include "platform/desktop/heap_warmer.h"
#include "platform/machine.h"
#include "platform/main_loop.h"
#include "scenes/launch.h"

namespace korva {
namespace {

constexpr char kTitle[] = "Korva Nest", kProgram[] = "korvanest", kIcon[] = "splash/app_icon";

struct Options {
  WindowOptions window{.title = kTitle};
  std::string dataFolder;
  LaunchOptions launch;
};

void Play(const Options& options) {
  // Locals are destroyed in reverse order: the loop goes before the app and window it was given,
  // and the warmer goes last.
  const HeapWarmer warmer;
  // The window outlives the app, whose textures need its context to the last.
  Window window(options.window);
  // Empty means that --data-dir was not given; an empty value on the command line is refused
  // before Play runs.
  App app(Machine::MakePlatform(options.dataFolder.empty() ? Machine::DataFolder(kProgram)
                                                           : std::filesystem::path(options.dataFolder)));
  Machine::OpenScreen(window.PixelSize());
  window.SetIcon(*Assets::Sprite(kIcon));
  Launch(options.launch);

  MainLoop loop(app, window);
  while (loop.RunFrame()) continue;
}

}  // namespace
}  // namespace korva

int main(int argc, char** argv) {
  using namespace korva;
  // The parser's options write into this by reference, so it is declared first and outlives the
  // parser.
  Options options;
  CLI::App parser("Roll sushi and eat it live.", kProgram);
  parser.set_version_flag("--version", fmt::format("{} {}", kTitle, KORVANEST_VERSION));
  // The size is parsed along with the options, so a bad one ends the program with code 2 before a
  // window opens.
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.window.size = Machine::ParseWindowSize(text); },
          "The window's size; it fits the display unless given")
      ->type_name("WxH");
  parser.add_option("--data-dir", options.dataFolder, "Where progress is saved; $XDG_DATA_HOME/korvanest unless given")
      ->type_name("DIR");
  parser.add_flag("--testing", options.launch.forTesting, "No ads, a short splash, and everything unlocked");
  // Play runs only after a successful parse; --help and --version return without it.
  return RunProgram(parser, argc, argv, [&] { Play(options); });
}
