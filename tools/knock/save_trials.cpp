// The game is started on a spoilt save. It must be playable, and say what it cannot read and keep it.
#include <nlohmann/json.hpp>

#include "engine/core/toolchain.h"
#include "engine/storage/prefs.h"
#include "game/core/constants.h"
#include "knock/trials.h"
#include "platform/disk_files.h"
#include "playtest/monkey.h"

namespace korva {
namespace {

using Document = nlohmann::ordered_json;
using Path = std::filesystem::path;

constexpr char kStore[] = "preferences.json";
constexpr float kMonkeyTime = 40;

// Each entry is JSON text that WildValueTrial parses, so a string carries its own escaped quotes,
// and one that is not valid JSON would stop the trial.
constexpr const char* kWildValues[] = {"-1",
                                       "0",
                                       "1",
                                       "2",
                                       "7",
                                       "999999",
                                       "2147483647",
                                       "-2147483648",
                                       "1e99",
                                       "0.5",
                                       "null",
                                       "true",
                                       "\"\"",
                                       "\"<b>{}%s\"",
                                       "\"-1,,99\"",
                                       "\"9999-12-31\"",
                                       "{}",
                                       "[]",
                                       "[-5,3,999]",
                                       "[\"\",\"4\"]",
                                       "[1,1,1,1,1]",
                                       "[true,true,true,true]",
                                       "\"0001-01-01\""};
// Those that two days of plain play do not write.
constexpr const char* kRareKeys[] = {Constants::Prefs::CancelRateUs,     Constants::Prefs::DecorIDSpecialGift,
                                     Constants::Prefs::DecorTabNotice,   Constants::Prefs::IsBgmOn,
                                     Constants::Prefs::IsFreeSpin,       Constants::Prefs::IsHapticOn,
                                     Constants::Prefs::IsSoundOn,        Constants::Prefs::NoticeDecor,
                                     Constants::Prefs::MinimartUnlocked, Constants::Prefs::RateUs,
                                     Constants::Prefs::TutDone};

// The inner braces end the game before the file is read, so the text includes anything written
// while it closes. A play that leaves no store throws at value().
std::string PlayTwoDays(const Path& folder) {
  {
    Playtest game({.dataFolder = folder});
    Player(game, kCheapFrame).PlayDays(2);
  }
  return DiskFiles().Read(folder / kStore).value();
}

// Compares whole contents and ignores names, so a copy moved aside under another name counts as
// kept.
bool IsKept(const std::string& bytes, const Path& folder) {
  return ranges::any_of(DiskFiles().List(folder), [&](const Path& file) { return DiskFiles().Read(file) == bytes; });
}

// Returns whether the game complained. It may do so while it starts, and not after.
bool PlayOn(const std::string& store, int seed, const Path& folder) {
  DiskFiles().Write(folder / kStore, store);
  Playtest game({.seed = static_cast<std::uint64_t>(seed), .dataFolder = folder});
  // Takes the errors of the start out of the log, so that RequireNoErrors at the end sees only
  // those logged during play.
  const bool hasComplained = !Log::TakeErrors().empty();
  Player player(game, kCheapFrame);
  player.PlayDays(0);
  Monkey(game, seed).Run(kMonkeyTime);
  player.PlayUntil([&] { return Glance().Reach("Meter/Claim").has_value(); });
  player.PlayDays(0);
  RequireNoErrors();
  return hasComplained;
}

// The store once for each of its values, each member of a record, and the first entry of each list in one.
std::vector<std::pair<std::string, Document>> WithEachFieldSet(const Document& store, const Document& wild) {
  std::vector<std::pair<std::string, Document>> spoilt;
  for (const auto& [key, value] : store.items()) {
    // emplace_back copies the store and returns the new pair, so the value changes in the copy and
    // the original stays whole for the next round.
    spoilt.emplace_back(key, store).second[key] = wild;
    if (!key.starts_with(Constants::PackageName)) continue;
    const Document record = Document::parse(value.get<std::string>());
    for (const auto& [member, content] : record.items()) {
      std::vector<std::string> places{"/" + member};
      // With 7 as the wild value, a record {"a":[1,2]} gives {"a":7} and then {"a":[7,2]}. In an
      // empty list, setting entry 0 adds it.
      if (content.is_array()) places.push_back("/" + member + "/0");
      for (const std::string& place : places) {
        Document changed = record;
        changed[Document::json_pointer(place)] = wild;
        spoilt.emplace_back(key + place, store).second[key] = changed.dump();
      }
    }
  }
  return spoilt;
}

}  // namespace

void DamageTrial(int number, const Path& folder) {
  RandomStream random(number);
  std::string store = PlayTwoDays(folder);
  const auto anywhere = [&] { return random.Range(0, static_cast<int>(store.size())); };
  // Remainder 0 cuts the store short, perhaps to nothing; 1 flips one bit, and 2 flips four. Every
  // fourth number also loses the backup, so twelve numbers in a row meet each pairing: 12 is a cut
  // without a backup, 13 one flip with it.
  if (number % 3 == 0) {
    store.resize(anywhere());
  } else {
    for (int flips = number % 3 == 1 ? 1 : 4; flips > 0; --flips) store[anywhere()] ^= 1 << random.Range(0, 8);
  }
  if (number % 4 == 0) std::filesystem::remove(folder / (std::string(kStore) + ".backup"));

  const bool hasComplained = PlayOn(store, number, folder);
  // A flip can leave good JSON, as when '1' becomes '0', and two flips of the same bit undo each
  // other. Such a store need only be playable, which PlayOn has checked.
  if (Document::accept(store)) return;
  Require(hasComplained, "nothing was said of the damage");
  Require(IsKept(store, folder), "the damaged file is gone");
}

int WildValueCount() { return std::size(kWildValues); }

void WildValueTrial(int number, const Path& folder) {
  Document store = Document::parse(PlayTwoDays(folder));
  // emplace leaves a key that play has written as it is. The 0 only makes a missing key exist, so
  // that WithEachFieldSet gives it a turn.
  for (const char* key : kRareKeys) store.emplace(key, 0);
  const char* const wild = kWildValues[number % WildValueCount()];
  // Trial 2 plays with seeds 2001, 2002 and so on, which stay apart from those of trial 3 for up
  // to 1000 spoilt stores.
  int seed = number * 1000;
  for (const auto& [field, spoilt] : WithEachFieldSet(store, Document::parse(wild))) {
    try {
      PlayOn(Prefs::Sealed(spoilt.dump()), ++seed, folder);  // Sealed, or the store would just be damaged.
    } catch (const std::exception& failure) {
      throw std::runtime_error(fmt::format("with {} in {}: {}", wild, field, failure.what()));
    }
  }
}

}  // namespace korva
