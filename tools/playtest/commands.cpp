/*
 * Turns a line of text into one action on the game and a line of JSON. Run looks up the first word
 * in kCommands, and the command's function draws its values from Arguments and adds its findings
 * to the reply. Wrong arguments become a usage message, and RunCommand turns that and other
 * standard exceptions into a failed reply. The same table supplies the help and the limit on the
 * number of words.
 */
#include "playtest/commands.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/toolchain.h"
#include "engine/scene/scenes.h"
#include "engine/scene/sight_json.h"
#include "platform/machine.h"
#include "playtest/monkey.h"
#include "playtest/player.h"

namespace korva {
namespace {

using Reply = nlohmann::ordered_json;

// Far beyond any pixel or wait that makes sense, and well within what the engine's floats can hold.
constexpr float kLargestNumber = 1e7;
// Wait refuses shorter frames, and with them zero and negative ones.
constexpr float kShortestFrame = 1e-4f;

// Not a std::exception, so RunCommand would not catch it: Run has to, and adds the usage, which
// the code that throws does not know.
struct BadArguments {};

// A reading position in a line. The rest never begins or ends with a space, so being at the end is
// the same as being empty. It holds views only: the line must outlive it, and a copy can be read
// without moving the original.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : rest_(line) { Trim(); }

  bool IsAtEnd() const { return rest_.empty(); }
  std::string_view Word() { return Take(std::min(rest_.find_first_of(kSpaces), rest_.size())); }
  // Names and texts may hold spaces.
  std::string_view Rest() { return Take(rest_.size()); }

  float Number() {
    const std::string_view word = Word();
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The whole word must be a number: "12px" stops at the p, and the empty word after the last
    // argument fails to parse. The negated comparison also refuses "nan", for which every
    // comparison is false.
    if (error != std::errc() || end != word.end() || !(std::abs(number) <= kLargestNumber)) throw BadArguments();
    return number;
  }
  int Count() {
    const float number = Number();
    // "3" and "1e3" pass, "-1" and "2.5" do not. Up to the limit in Number a float holds each
    // whole number exactly, and the cast fits an int.
    if (number < 0 || number != std::floor(number)) throw BadArguments();
    return static_cast<int>(number);
  }
  // Braces evaluate from left to right, so X is read before Y.
  Vec2 Point() { return {Number(), Number()}; }

 private:
  static constexpr std::string_view kSpaces = " \t\r";

  void Trim() {
    // When only spaces are left, the search finds nothing and min turns that into the full length,
    // which empties the rest.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kSpaces), rest_.size()));
    rest_ = rest_.substr(0, rest_.find_last_not_of(kSpaces) + 1);
  }
  std::string_view Take(std::size_t length) {
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(length);
    Trim();
    return taken;
  }

  std::string_view rest_;
};

void Wait(Playtest& game, Arguments& arguments, Reply&) {
  const float seconds = arguments.Number(), frame = arguments.IsAtEnd() ? Playtest::kFrame : arguments.Number();
  if (frame < kShortestFrame) throw BadArguments();
  game.Wait(seconds, frame);
}

void Look(Playtest& game, Arguments&, Reply& reply) {
  reply["scene"] = Scenes::ActiveName();
  // Set before the loop, so that a screen with nothing visible still answers with an empty list.
  reply["objects"] = Reply::array();
  for (const SeenObject& seen : game.Look()) reply["objects"].push_back(Sight::ToJson(seen));
}

void Stats(Playtest& game, Arguments&, Reply& reply) {
  const PlaytestStats stats = game.Stats();
  reply.update({{"objects", stats.objects},
                {"tweens", stats.tweens},
                {"texture_bytes", stats.textureBytes},
                {"draw_calls", stats.drawCalls},
                {"errors", stats.errors}});
}

void RunMonkey(Playtest& game, Arguments& arguments, Reply&) {
  const int seed = arguments.Count();
  const float seconds = arguments.Number();
  if (seconds < 0) throw BadArguments();
  Monkey(game, seed).Run(seconds);
}

// The words in parameters are counted as well as shown: each allows one argument, so an optional
// one in brackets must stay a single word.
struct Command {
  std::string_view name, parameters, help;
  void (*run)(Playtest&, Arguments&, Reply&);
  bool takesText = false;  // Its one parameter is the rest of the line.

  std::string Usage() const { return fmt::format("{}{}{}", name, parameters.empty() ? "" : " ", parameters); }
};

const Command kCommands[]{
    {"wait", "SECONDS [FRAME_SECONDS]", "runs frames, of 1/60 s unless given", Wait},
    {"down", "X Y", "presses in the next frame; pixels from the top left",
     [](auto& game, auto& arguments, auto&) { game.Down(arguments.Point()); }},
    {"move", "X Y", "moves the pointer", [](auto& game, auto& arguments, auto&) { game.Move(arguments.Point()); }},
    {"up", "", "releases it", [](auto& game, auto&, auto&) { game.Up(); }},
    {"tap", "PATH", "taps the visible object whose path ends so",
     [](auto& game, auto& arguments, auto&) { game.Tap(arguments.Rest()); }, true},
    {"type", "TEXT", "types into the focused field and submits",
     [](auto& game, auto& arguments, auto&) { game.Type(arguments.Rest()); }, true},
    {"look", "", "lists the visible objects", Look},
    {"shot", "FILE", "writes the screen as a PNG",
     [](auto& game, auto& arguments, auto&) { game.Shot(arguments.Rest()); }, true},
    {"size", "WxH", "resizes the window; the next frame re-lays the screen in its shape",
     [](auto& game, auto& arguments, auto&) { game.Resize(Machine::ParseWindowSize(arguments.Word())); }},
    {"date", "ISO_TIME", "sets the calendar",
     [](auto& game, auto& arguments, auto&) { game.SetDate(arguments.Word()); }},
    {"pause", "", "sends the game to the background", [](auto& game, auto&, auto&) { game.Pause(); }},
    {"resume", "", "brings it back", [](auto& game, auto&, auto&) { game.Resume(); }},
    {"stats", "", "counts objects, tweens, texture bytes, draw calls and logged errors", Stats},
    {"play", "DAYS", "gets out of whatever is open and finishes that many days",
     [](auto& game, auto& arguments, auto&) { Player(game).PlayDays(arguments.Count()); }},
    {"monkey", "SEED SECONDS", "taps, drags, pauses, turns the window and changes the date at random", RunMonkey},
};

int CountWords(Arguments arguments) {
  int count = 0;
  for (; !arguments.IsAtEnd(); ++count) arguments.Word();
  return count;
}

// Too many words are refused before the command runs: "wait 1 0.1 5" has three where two are
// allowed. Too few show only when the function reads on, so each must read its arguments before it
// touches the game.
Reply Run(Playtest& game, Arguments arguments) {
  const std::string_view name = arguments.Word();
  const auto command = ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw std::invalid_argument(fmt::format("unknown command \"{}\"", name));
  try {
    // Checked first, so that a command that fails has done nothing.
    if (!command->takesText && CountWords(arguments) > CountWords(Arguments(command->parameters))) throw BadArguments();
    Reply reply{{"ok", true}};
    command->run(game, arguments, reply);
    return reply;
  } catch (BadArguments) {
    throw std::invalid_argument("usage: " + command->Usage());
  }
}

}  // namespace

std::string RunCommand(Playtest& game, std::string_view line) {
  Reply reply;
  try {
    reply = Run(game, Arguments(line));
  } catch (const std::exception& failure) {
    reply = {{"ok", false}, {"error", failure.what()}};
  }
  // Outside the try, so it must not throw on text that is not UTF-8, such as an unknown command
  // quoted in the error; bad bytes are replaced instead. The indent of -1 keeps the reply on one
  // line.
  return reply.dump(-1, ' ', /*ensure_ascii=*/false, Reply::error_handler_t::replace);
}

std::string CommandHelp() {
  std::string help;
  for (const Command& command : kCommands) help += fmt::format("  {:30}{}\n", command.Usage(), command.help);
  return help;
}

}  // namespace korva
