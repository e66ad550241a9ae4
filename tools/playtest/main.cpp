// korvanest-playtest: the real game with no window, driven by commands on standard input.
#include <iostream>

#include "engine/device/calendar.h"
#include "platform/command_line.h"
#include "platform/machine.h"
#include "playtest/commands.h"
#include "playtest/playtest.h"

int main(int argc, char** argv) {
  using namespace korva;
  PlaytestOptions options;
  // Both are kept as text while the options are parsed, and go into the game's options only when
  // the program runs.
  std::string size = "540x960", dataFolder;
  CLI::App parser("Plays Korva Nest on simulated time, with no window.", "korvanest-playtest");
  parser.footer("Commands, one a line on standard input, each answered with a line of JSON:\n" + CommandHelp());
  parser.add_option("--data-dir", dataFolder, "Where progress is saved; without it, nothing is kept")->type_name("DIR");
  // The check calls ParseWindowSize only for the exception it may throw; the empty string then
  // tells the parser that the text is good.
  parser.add_option("--size", size, "Of the screen")
      ->type_name("WxH")
      ->capture_default_str()
      ->check([](const std::string& text) { return Machine::ParseWindowSize(text), std::string(); });
  parser.add_option("--seed", options.seed, "Of the random numbers")
      ->check(kCount)
      ->type_name("N")
      ->capture_default_str();
  parser.add_option("--now", options.now, "The local time at launch")
      ->type_name("ISO_TIME")
      ->capture_default_str()
      ->check([](const std::string& text) {
        return Calendar::Parse(text) ? "" : fmt::format("\"{}\" is no time; give one like 2026-01-05T09:00:00", text);
      });
  parser.add_flag("--testing", options.forTesting, "No ads, a short splash, and everything unlocked");

  return RunProgram(parser, argc, argv, [&] {
    options.size = Machine::ParseWindowSize(size);  // Checked already.
    options.dataFolder = dataFolder;
    // One game serves every line, so each command finds it as the last one left it. It ends when
    // the input does.
    Playtest game(options);
    for (std::string line; std::getline(std::cin, line);) {
      // Blank lines get no answer. endl flushes each reply, so a program at the other end of a
      // pipe can read it before it sends the next command.
      if (line.find_first_not_of(" \t\r") != line.npos) std::cout << RunCommand(game, line) << std::endl;
    }
  });
}
