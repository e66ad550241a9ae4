/*
 * Keeps the texts of one real play in memory, copies them into trial folders, and starts the game
 * there to compare its progress. PlayOnce must come first, since PutPlay and the default of
 * RequireProgressAfter read the backup that it fills. Progress comes from a store's text or from
 * the running game, and is compared by day first, then by live task.
 */
#include "knock/saved_play.h"

#include <grp.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/toolchain.h"
#include "engine/storage/prefs.h"
#include "game/core/constants.h"
#include "game/core/data_controller.h"
#include "knock/trials.h"
#include "platform/disk_files.h"
#include "playtest/player.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

SavedPlay play;

std::string RecordKey() { return std::string(Constants::PackageName) + ".gamedata"; }

}  // namespace

const SavedPlay& PlayOnce(const fs::path& root) {
  // A store that is not empty marks the play as made; later calls ignore their root.
  if (!play.store.empty()) return play;
  const fs::path folder = root / "play", store = folder / "preferences.json";
  Log::SetThreshold(Log::Level::Warning);
  {
    Playtest game({.dataFolder = folder});
    Player(game, kCheapFrame).PlayDays(1);
    play.backup = DiskFiles().Read(store).value();  // As it was a day before the store.
    Player(game, kCheapFrame).PlayDays(1);
  }
  play.store = DiskFiles().Read(store).value();
  Log::SetThreshold(Log::Level::Info);
  Require(ProgressIn(play.backup) < ProgressIn(play.store), "the backup holds as much as the store");
  fs::remove_all(folder);
  RequireNoErrors();
  return play;
}

const SavedPlay& ThePlay() { return play; }

void PutPlay(const fs::path& folder, const std::string& store) {
  fs::create_directories(folder);
  DiskFiles().Write(folder / "preferences.json", store);
  DiskFiles().Write(folder / "preferences.json.backup", play.backup);
}

Progress ProgressIn(const std::string& store) {
  // Parsed twice, because the store holds the record as a string of JSON. A missing member or
  // malformed text throws.
  const auto record = nlohmann::json::parse(nlohmann::json::parse(store).at(RecordKey()).get<std::string>());
  return {record.at("DayIndex"), record.at("LiveTaskIndex")};
}

Progress CurrentProgress() { return {SavedGame().DayIndex, SavedGame().LiveTaskIndex}; }

std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const auto& path = entry.path();
    // Links are tested first, since is_directory follows them and would show a link to a folder as
    // "/". A file that cannot be read looks like an empty one.
    files[path.filename()] = entry.is_symlink()     ? "@" + fs::read_symlink(path).string()
                             : entry.is_directory() ? "/"
                                                    : DiskFiles().Read(path).value_or("");
  }
  return files;
}

bool IsKept(const std::string& bytes, const fs::path& folder) {
  return ranges::any_of(Snapshot(folder), [&](const auto& file) { return file.second == bytes; });
}

void StartOn(const fs::path& folder) { Playtest game({.dataFolder = folder}); }

// The first start shows what the game recovers, and the second that it reads back what it then
// saved. The braces close the first game before the second opens the folder.
void RequireProgressAfter(const fs::path& folder, std::optional<Progress> least) {
  if (!least) least = ProgressIn(play.backup);
  {
    Playtest game({.dataFolder = folder});
    Require(CurrentProgress() >= *least, fmt::format("the next start is on day {}", SavedGame().DayIndex));
    SaveGame();
  }
  Playtest game({.dataFolder = folder});
  Require(CurrentProgress() >= *least, fmt::format("the start after a save is on day {}", SavedGame().DayIndex));
}

void BecomeNobody(const fs::path& folder) {
  if (geteuid() != 0) return;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    Require(lchown(entry.path().c_str(), kNobody, kNobody) == 0, "cannot hand over " + entry.path().string());
  Require(chown(folder.c_str(), kNobody, kNobody) == 0, "cannot hand over " + folder.string());
  // The order matters: handing over files and setting groups need root's rights, so the user id
  // goes last. Setting the real, effective and saved ids together leaves no way back to root.
  Require(setgroups(0, nullptr) == 0 && setresgid(kNobody, kNobody, kNobody) == 0 &&
              setresuid(kNobody, kNobody, kNobody) == 0,
          "cannot become nobody");
}

}  // namespace korva
