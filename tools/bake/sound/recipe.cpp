/*
 * Turns recipe text into the settings of one variant. ForEachLine feeds both the counting and the
 * reading, so a bar in a comment adds no variant. A RecipeLine picks its alternatives at once but
 * keeps them as text; Text, List and Value note each key they are asked for, and CheckAllRead,
 * which must come after them, throws for the rest.
 */
#include "bake/sound/recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "bake/words.h"
#include "engine/core/toolchain.h"

namespace korva {
namespace {

constexpr char kAlternative = '|';

float NumberOrNote(const std::string& word) {
  // A letter's position is its semitones above C: D is 2, F is 5, B is 11.
  constexpr std::string_view kScale = "C D EF G A B";
  constexpr float kSemitonesToA4 = 57, kA4 = 440;
  const size_t step = kScale.find(word.front());
  if (step == kScale.npos || word.size() < 2) return Number(word);
  const int shift = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
  // F#5 gives 12 * 5 + 5 + 1 = 66, which is 9 semitones above A4, or about 740 Hz.
  const float semitones = 12 * Number(word.substr(shift ? 2 : 1)) + static_cast<float>(static_cast<int>(step) + shift);
  return kA4 * std::exp2((semitones - kSemitonesToA4) / 12);
}

// Calls `visit(text, number)` for each line that is neither blank nor a comment.
template <class Visit>
void ForEachLine(const std::string& recipe, Visit&& visit) {
  std::istringstream in(recipe);
  // Skipped lines count too, so messages name the line as it stands in the text. RenderEffect also
  // seeds with this number, so a line inserted above changes a layer's random numbers.
  int number = 1;
  for (std::string line; std::getline(in, line); ++number) {
    const size_t first = line.find_first_not_of(" \t\r");
    if (first != line.npos && line[first] != '#') visit(line, number);
  }
}

}  // namespace

float Contour::At(float progress) const {
  const float position = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
  const auto index = static_cast<size_t>(position);
  // With the points 400,800,600 a progress of 0.25 lands halfway between the first two, at 600. At
  // 1 the index is the last point, and the min keeps its neighbour in range.
  return std::lerp(points[index], points[std::min(index + 1, points.size() - 1)], position - std::floor(position));
}

RecipeLine::RecipeLine(const std::string& text, int lineNumber, int variant) : number(lineNumber) {
  const auto words = Words(text);
  kind = words.front();
  for (size_t i = 1; i < words.size(); ++i) {
    const size_t equals = words[i].find('=');
    // Without an equals sign npos + 1 wraps to 0, so substr is still valid and the test below can
    // report the word.
    const auto alternatives = Split(words[i].substr(equals + 1), kAlternative);
    if (equals == std::string::npos || alternatives.empty()) {
      throw std::runtime_error(fmt::format("line {}: \"{}\" is not setting=value", number, words[i]));
    }
    // Settings with fewer alternatives start over: 400|500 gives 400 to variant 2 of three.
    settings_[words[i].substr(0, equals)] = alternatives[variant % alternatives.size()];
  }
}

std::string RecipeLine::Text(const std::string& key, const char* fallback) const {
  read_.insert(key);
  if (Has(key)) return settings_.at(key);
  if (!fallback) throw std::runtime_error(fmt::format("{} needs {}=", kind, key));
  return fallback;
}

Contour RecipeLine::List(const std::string& key, const char* fallback) const {
  Contour curve;
  for (const auto& word : Split(Text(key, fallback), ',')) curve.points.push_back(NumberOrNote(word));
  if (curve.points.empty()) throw std::runtime_error(key + " has no value");
  return curve;
}

float RecipeLine::Value(const std::string& key, const char* fallback) const {
  return NumberOrNote(Text(key, fallback));
}

void RecipeLine::CheckAllRead() const {
  for (const auto& [key, value] : settings_) {
    if (!read_.contains(key)) throw std::runtime_error(fmt::format("{} has no use for {}=", kind, key));
  }
}

int CountVariants(const std::string& recipe) {
  ptrdiff_t most = 0;
  ForEachLine(recipe, [&](const std::string& line, int) {
    for (const auto& word : Words(line)) most = std::max(most, ranges::count(word, kAlternative));
  });
  return static_cast<int>(most) + 1;
}

std::vector<RecipeLine> ReadRecipe(const std::string& recipe, int variant) {
  std::vector<RecipeLine> lines;
  ForEachLine(recipe, [&](const std::string& line, int number) { lines.emplace_back(line, number, variant); });
  return lines;
}

}  // namespace korva
