// An int as a player types it or a saved text holds it.
#pragma once

#include <optional>
#include <string_view>

namespace korva {

// Reads the whole text as a stream reads an int and finds nothing after it: with spaces around it and a sign allowed,
// in decimal. Nothing for any other text, or for a number out of an int's range.
std::optional<int> ReadInt(std::string_view text);

}  // namespace korva
