// The playtest tool's language: a command a line, answered with a line of JSON.
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Playtest;

// {"ok": true, ...}, or {"ok": false, "error": ...} for a command that is unknown, malformed or can't be done.
std::string RunCommand(Playtest& game, std::string_view line);

// One line for each command.
std::string CommandHelp();

}  // namespace korva
