/*
 * Cuts text into parts or words and turns words into checked numbers; Numbers builds on Words and
 * Number.
 */
#include "bake/words.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "engine/core/toolchain.h"

namespace korva {

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in{std::string(text)};
  for (std::string part; std::getline(in, part, separator);) {
    // Blank parts are dropped, so a part's index is not its column: "a, ,b" split at commas gives
    // two parts. Kept parts are not trimmed.
    if (part.find_first_not_of(" \t\r\n") != std::string::npos) parts.push_back(part);
  }
  return parts;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream in{std::string(text)};
  for (std::string word; in >> std::quoted(word);) words.push_back(word);
  return words;
}

bool IsSnakeCase(std::string_view name) {
  return !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == name.npos;
}

float Number(std::string_view word) {
  const char* end = word.data() + word.size();
  float value = 0;
  // from_chars accepts a leading minus but no plus, so a plus is stepped over.
  const auto [stop, error] = std::from_chars(word.data() + word.starts_with('+'), end, value);
  // Comparing with the end refuses "3px"; the finite check is needed because from_chars also reads
  // "inf" and "nan".
  if (error != std::errc() || stop != end || !std::isfinite(value)) {
    throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
  }
  return value;
}

std::vector<float> Numbers(std::string_view text, size_t count) {
  std::string spaced(text);
  // Words splits at whitespace only. Repeated commas merge, so "1,,2" is two numbers.
  ranges::replace(spaced, ',', ' ');
  std::vector<float> numbers;
  for (const auto& word : Words(spaced)) numbers.push_back(Number(word));
  if (numbers.size() != count) throw std::runtime_error(fmt::format("\"{}\" should be {} numbers", text, count));
  return numbers;
}

}  // namespace korva
