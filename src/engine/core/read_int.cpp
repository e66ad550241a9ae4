/*
 * Trims the text, takes off one plus sign, which std::from_chars would refuse, and accepts the
 * number only if the parse ends where the text does.
 */
#include "engine/core/read_int.h"

#include <charconv>

namespace korva {

std::optional<int> ReadInt(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\n\v\f\r";
  text.remove_prefix(std::min(text.find_first_not_of(kSpaces), text.size()));
  text = text.substr(0, text.find_last_not_of(kSpaces) + 1);
  const bool hasPlus = text.starts_with('+');
  if (hasPlus) text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The plus is already gone here, so without the last test "+-5" would pass as -5.
  if (error != std::errc() || end != text.data() + text.size() || (hasPlus && text.starts_with('-'))) return {};
  return value;
}

}  // namespace korva
