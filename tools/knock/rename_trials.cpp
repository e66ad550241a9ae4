// Renames that fail, as in a folder that takes the game's draft but will not have somebody else's store replaced, and
// older stores put back in the place of newer ones. A start that can't replace the store is refused and changes
// nothing; a run whose saves start failing plays on and says so on screen until one works; and nothing that was
// saved before is lost, nor is a newer backup written over by an older store.
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "engine/storage/prefs.h"
#include "game/core/data_controller.h"
#include "knock/saved_play.h"
#include "knock/trials.h"
#include "platform/disk_files.h"
#include "playtest/player.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using Path = fs::path;

constexpr char kStore[] = "preferences.json", kDraft[] = "preferences.json.new";
constexpr char kNotSaved[] = "Progress is not being saved: the game may not write in its folder";
constexpr int kBriefRefusal = 4;  // Renames refused in a row, in the trials where saving mends.
constexpr uid_t kNobody = 65534;

// The machine's files, refusing the renames from a chosen one on, and keeping each store that a rename put in place.
class RenamingFiles : public DiskFiles {
 public:
  int firstRefused = INT_MAX, refusals = INT_MAX;
  int renames = 0;
  std::vector<std::string> stores;

  void Rename(const Path& from, const Path& to) override {
    const int number = renames++;
    if (number >= firstRefused && number - firstRefused < refusals)
      throw std::system_error(std::make_error_code(std::errc::operation_not_permitted),
                              "cannot rename " + from.string());
    DiskFiles::Rename(from, to);
    if (to.filename() == kStore) stores.push_back(Read(to).value());
  }
};

// A day of play on the play's save, made once before the trials fork: its renames, and each store that it put in place.
struct RecordedDay {
  int renames = 0;
  std::vector<std::string> stores;
} recorded;

const RecordedDay& RecordOnce(const Path& root) {
  if (recorded.renames > 0) return recorded;
  PlayOnce(root);
  const Path folder = root / "recorded";
  PutPlay(folder, ThePlay().store);
  const auto files = std::make_shared<RenamingFiles>();
  {
    Playtest game({.dataFolder = folder, .files = files});
    Player(game, kCheapFrame).PlayDays(1);
  }
  recorded = {files->renames, files->stores};
  fs::remove_all(folder);
  RequireNoErrors();
  Require(recorded.stores.size() > 3, "the day saved too seldom");
  return recorded;
}

// A sticky folder of somebody else's, as /tmp is, with that somebody's store in it: as a user without rights, the game
// may write its draft there but not replace the store.
void TrySomebodyElsesStore(const Path& folder) {
  PutPlay(folder, ThePlay().store);
  fs::permissions(folder, fs::perms::all | fs::perms::sticky_bit);
  for (const char* name : {kStore, "preferences.json.backup"}) {
    fs::permissions(folder / name, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                       fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
  }
  const auto before = Snapshot(folder);
  Require(setgroups(0, nullptr) == 0 && setresgid(kNobody, kNobody, kNobody) == 0 &&
              setresuid(kNobody, kNobody, kNobody) == 0,
          "cannot become nobody");
  std::string refusal;
  try {
    StartOn(folder);
  } catch (const std::exception& failure) {
    refusal = failure.what();
  }
  Require(refusal.find("cannot write in the data folder") != std::string::npos,
          "the start was not refused: " + refusal);
  Require(Snapshot(folder) == before, "the refused start changed the folder");
  RequireNoErrors();
}

}  // namespace

int RenameSeries(const Path& root) { return RecordOnce(root).renames * 2 + (geteuid() == 0); }

// Renames fail from the trial's on: for good in odd trials, a few times in even ones.
void RenameTrial(int number, const Path& folder) {
  if (number == recorded.renames * 2) return TrySomebodyElsesStore(folder);
  PutPlay(folder, ThePlay().store);
  const auto before = Snapshot(folder);
  const auto files = std::make_shared<RenamingFiles>();
  files->firstRefused = number / 2;
  files->refusals = number % 2 ? INT_MAX : kBriefRefusal;
  std::optional<Playtest> game;
  try {
    game.emplace(PlaytestOptions{.dataFolder = folder, .files = files});
  } catch (const std::exception& failure) {
    // Only the start's trial renames come before its first save.
    Require(std::string(failure.what()).find("cannot write in the data folder") != std::string::npos, failure.what());
    Require(Snapshot(folder) == before, "the refused start changed the folder");
    RequireNoErrors();
    return RequireProgressAfter(folder, ProgressIn(ThePlay().store));
  }
  // Told from the frame after a save fails, until the frame after one works.
  bool hasFailed = false, hasTold = false;
  const int day = SavedGame().DayIndex;
  Player(*game, kCheapFrame).PlayUntil([&] {
    if (Prefs::SaveFailure()) {
      hasFailed = true;
      game->Step();
      hasTold |= game->Shows(kNotSaved) || !Prefs::SaveFailure();
    }
    return SavedGame().DayIndex > day && Glance().Reach("Buttons/GoLive");
  });
  Require(hasFailed == (files->renames > files->firstRefused), "no save failed");
  Require(hasFailed == hasTold, "a failing save was not told on screen");
  if (number % 2 == 0) files->firstRefused = INT_MAX;  // The folder mends.
  SaveGame();
  game->Step();
  const bool isFailing = files->renames > files->firstRefused;
  Require(Prefs::SaveFailure().has_value() == isFailing && game->Shows(kNotSaved) == isFailing,
          isFailing ? "the notice is gone while saves fail" : "the notice outlasts the failure");
  Log::TakeErrors("Operation not permitted");
  game.reset();
  Log::TakeErrors("Operation not permitted");
  Require(!fs::exists(folder / kDraft), "a draft is left");
  const std::string& lastSaved = files->stores.empty() ? ThePlay().store : files->stores.back();
  RequireProgressAfter(folder, ProgressIn(lastSaved));
  RequireNoErrors();
}

int RollbackSeries(const Path& root) { return static_cast<int>(RecordOnce(root).stores.size()) - 2; }

// An older store of the day is put in the place of the last one, beside the last one's backup.
void RollbackTrial(int number, const Path& folder) {
  const std::string &older = recorded.stores.at(number), &backup = recorded.stores.at(recorded.stores.size() - 2);
  PutPlay(folder, older);
  DiskFiles().Write(folder / "preferences.json.backup", backup);
  {
    Playtest game({.dataFolder = folder});
    const auto errors = Log::TakeErrors();
    Require(errors.size() == 1 && errors[0].find("preferences.json is older than its backup") != std::string::npos,
            fmt::format("said: {}", fmt::join(errors, "; ")));
    Require(CurrentProgress() >= ProgressIn(backup), fmt::format("the start is on day {}", SavedGame().DayIndex));
    SaveGame();
  }
  Require(IsKept(older, folder) && IsKept(backup, folder), "a file is gone");
  RequireProgressAfter(folder, ProgressIn(backup));
  RequireNoErrors();
}

}  // namespace korva
