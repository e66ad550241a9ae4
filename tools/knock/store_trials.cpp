// Damage to a real store that leaves good JSON or a good seal: a flipped bit, a value of the wrong kind. The backup
// is beside it, and the next start must have at least its progress, keep both files and say so in one line.
#include <nlohmann/json.hpp>

#include "engine/storage/prefs.h"
#include "knock/saved_play.h"
#include "knock/trials.h"

namespace korva {
namespace {

using Document = nlohmann::ordered_json;
using Path = std::filesystem::path;

// For an int, then for a string: each is of some other kind.
constexpr const char* kWrongKinds[2][6] = {{"\"1\"", "null", "true", "[]", "{}", "1.5"},
                                           {"7", "null", "true", "[]", "{}", "1.5"}};
constexpr int kWaysToSpoil = std::size(kWrongKinds[0]) * 2;  // Sealed again, or not.

std::vector<std::string> KeysOf(const std::string& store) {
  std::vector<std::string> keys;
  const Document document = Document::parse(store);
  // The file's own members but its generation are written afresh with its seal.
  for (const auto& [key, value] : document.items()) {
    if (!key.starts_with('#') || key == "#generation") keys.push_back(key);
  }
  return keys;
}

void RequireDamageSeen(const Path& folder, const std::string& spoilt) {
  PutPlay(folder, spoilt);
  StartOn(folder);
  const auto errors = Log::TakeErrors();
  Require(errors.size() == 1 && errors[0].find("preferences.json is damaged") != std::string::npos,
          fmt::format("said: {}", fmt::join(errors, "; ")));
  Require(IsKept(spoilt, folder) && IsKept(ThePlay().backup, folder), "a file is gone");
  RequireProgressAfter(folder);
  RequireNoErrors();
}

}  // namespace

int FlipSeries(const Path& root) { return static_cast<int>(PlayOnce(root).store.size() * 8); }

void FlipTrial(int number, const Path& folder) {
  std::string store = ThePlay().store;
  store.at(number / 8) ^= static_cast<char>(1 << number % 8);
  RequireDamageSeen(folder, store);
}

int KindSeries(const Path& root) { return static_cast<int>(KeysOf(PlayOnce(root).store).size()) * kWaysToSpoil; }

void KindTrial(int number, const Path& folder) {
  const auto keys = KeysOf(ThePlay().store);
  const std::string& key = keys.at(number / kWaysToSpoil);
  Document store = Document::parse(ThePlay().store);
  const char* const wrong = kWrongKinds[store[key].is_string()][number % kWaysToSpoil / 2];
  store[key] = Document::parse(wrong);
  store.erase(Prefs::kSealKey);
  const bool isSealed = number % 2 == 1;
  try {
    RequireDamageSeen(folder, isSealed ? Prefs::Sealed(store.dump()) : store.dump(2) + '\n');
  } catch (const std::exception& failure) {
    throw std::runtime_error(
        fmt::format("with {} in {}{}: {}", wrong, key, isSealed ? ", sealed" : "", failure.what()));
  }
}

}  // namespace korva
