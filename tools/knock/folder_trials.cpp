// Folders and files that the game may not read or write, too few file handles, and links in the place of the files
// that it writes. A start that can't go on says so in one line and changes nothing; no write leaves the folder; and
// the start after, with the folder mended, has all the progress.
#include <fcntl.h>
#include <sys/resource.h>

#include <functional>

#include "game/core/data_controller.h"
#include "knock/saved_play.h"
#include "knock/trials.h"
#include "platform/disk_files.h"
#include "playtest/player.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using Path = fs::path;
using fs::perms;

constexpr float kPlayTime = 20;
constexpr int kSpareHandles = 6;

struct Oddity {
  const char* what;
  std::function<void(const Path&)> make, mend;
  const char* refusal;  // Null for a game that starts.
  int errors = 0;       // That a game that starts logs.
};

std::function<void(const Path&)> SetMode(const char* name, perms mode) {
  return [=](const Path& folder) { fs::permissions(*name ? folder / name : folder, mode); };
}

const Oddity kRights[]{
    {"an unreadable store", SetMode("preferences.json", perms::none),
     SetMode("preferences.json", perms::owner_read | perms::owner_write), "cannot read the saved progress"},
    {"an unreadable backup", SetMode("preferences.json.backup", perms::none),
     SetMode("preferences.json.backup", perms::owner_read | perms::owner_write), "cannot read the saved progress"},
    {"a folder that can't be opened", SetMode("", perms::none), SetMode("", perms::owner_all),
     "cannot open the data folder"},
    {"a folder that can't be listed", SetMode("", perms::owner_write | perms::owner_exec),
     SetMode("", perms::owner_all), "cannot open the data folder"},
    {"a read-only folder", SetMode("", perms::owner_read | perms::owner_exec), SetMode("", perms::owner_all),
     "cannot write in the data folder"},
    {"a folder in the draft's place", [](const Path& folder) { fs::create_directory(folder / "preferences.json.new"); },
     [](const Path& folder) { fs::remove(folder / "preferences.json.new"); }, "cannot write in the data folder"},
    {"a read-only store", SetMode("preferences.json", perms::owner_read),
     SetMode("preferences.json", perms::owner_read | perms::owner_write), nullptr},
    {"a read-only backup", SetMode("preferences.json.backup", perms::owner_read),
     SetMode("preferences.json.backup", perms::owner_read | perms::owner_write), nullptr},
    {"read-only events",
     [](const Path& folder) {
       DiskFiles().Write(folder / "analytics.jsonl", "");
       fs::permissions(folder / "analytics.jsonl", perms::owner_read);
     },
     SetMode("analytics.jsonl", perms::owner_read | perms::owner_write), nullptr},
    {"unreadable settings",
     [](const Path& folder) {
       DiskFiles().Write(folder / "services.json", "{}");
       fs::permissions(folder / "services.json", perms::none);
     },
     SetMode("services.json", perms::owner_read | perms::owner_write), nullptr, 1},
};

// A limit under which only so many more files can be opened: new handles take the lowest free numbers.
rlim_t LimitLeaving(int spare) {
  int handle = 0;
  for (;; ++handle) {
    if (fcntl(handle, F_GETFD) == -1 && spare-- == 0) return handle;
  }
}

// What stopped the start, if anything.
std::string TryStarting(const Path& folder) {
  try {
    StartOn(folder);
    return "";
  } catch (const std::exception& failure) {
    return failure.what();
  }
}

void RequireOneLine(const std::string& refusal, const char* expected) {
  Require(refusal.find(expected) != std::string::npos && refusal.find('\n') == std::string::npos,
          fmt::format("the start was stopped with \"{}\", not \"{}\"", refusal, expected));
}

void RequireNothingSetAside(const Path& folder) {
  for (const auto& [name, bytes] : Snapshot(folder))
    Require(name.find(".damaged") == std::string::npos, name + " was set aside");
}

}  // namespace

int RightsCount() { return std::size(kRights); }

void RightsTrial(int number, const Path& folder) {
  const Oddity& oddity = kRights[number % RightsCount()];
  PutPlay(folder, ThePlay().store);
  BecomeNobody(folder);
  const auto before = Snapshot(folder);
  oddity.make(folder);
  const std::string refusal = TryStarting(folder);
  const auto errors = Log::TakeErrors();
  oddity.mend(folder);
  try {
    if (oddity.refusal) {
      RequireOneLine(refusal, oddity.refusal);
      Require(errors.empty(), fmt::format("logged: {}", fmt::join(errors, "; ")));
      Require(Snapshot(folder) == before, "the folder was changed");
    } else {
      Require(refusal.empty(), "the start was stopped: " + refusal);
      Require(std::ssize(errors) == oddity.errors, fmt::format("logged: {}", fmt::join(errors, "; ")));
      RequireNothingSetAside(folder);
    }
    RequireProgressAfter(folder, ProgressIn(ThePlay().store));
    RequireNoErrors();
  } catch (const std::exception& failure) {
    throw std::runtime_error(fmt::format("with {}: {}", oddity.what, failure.what()));
  }
}

int HandleCount() { return kSpareHandles; }

// The game runs out of handles at a different call in each trial.
void HandleTrial(int number, const Path& folder) {
  PutPlay(folder, ThePlay().store);
  const auto before = Snapshot(folder);
  rlimit usual{};
  getrlimit(RLIMIT_NOFILE, &usual);
  rlimit few = usual;
  few.rlim_cur = LimitLeaving(number);
  setrlimit(RLIMIT_NOFILE, &few);
  const std::string refusal = TryStarting(folder);
  setrlimit(RLIMIT_NOFILE, &usual);
  Log::TakeErrors();  // A game that starts with too few may be refused its pictures, its sounds and its saves.
  if (!refusal.empty()) {
    RequireOneLine(refusal, "Too many open files");  // Of the save, or of the pictures.
    Require(Snapshot(folder) == before, "the folder was changed");
  }
  RequireNothingSetAside(folder);
  RequireProgressAfter(folder, ProgressIn(ThePlay().store));
  RequireNoErrors();
}

namespace {

struct Link {
  const char* name;
  const char* refusal;  // Null for a game that starts.
  int errors = 0;
};

constexpr Link kLinks[]{{"preferences.json", "cannot read the saved progress"},
                        {"preferences.json.backup", "cannot read the saved progress"},
                        {"preferences.json.new", "cannot write in the data folder"},
                        {"analytics.jsonl", nullptr},
                        {"attribution.jsonl", nullptr},
                        {"analytics.jsonl.new", nullptr},  // Where a cut line is dropped.
                        {"services.json", nullptr, 1}};

}  // namespace

int LinkCount() { return std::size(kLinks); }

void LinkTrial(int number, const Path& folder) {
  const Link& link = kLinks[number % LinkCount()];
  PutPlay(folder, ThePlay().store);
  DiskFiles().Append(folder / "analytics.jsonl", R"({"name":"cut)");
  const Path target = folder.parent_path() / "elsewhere", place = folder / link.name;
  if (fs::exists(place)) {
    fs::rename(place, target);  // Followed, the link would read well.
  } else {
    DiskFiles().Write(target, "{}");
  }
  const std::string theirs = DiskFiles().Read(target).value();
  fs::create_symlink(target, place);
  const auto before = Snapshot(folder);
  try {
    if (link.refusal) {
      RequireOneLine(TryStarting(folder), link.refusal);
      Require(Snapshot(folder) == before, "the folder was changed");
    } else {
      Playtest game({.dataFolder = folder});
      game.Wait(kPlayTime, kCheapFrame);
      SaveGame();
    }
    const auto errors = Log::TakeErrors();
    Require(std::ssize(errors) == link.errors, fmt::format("logged: {}", fmt::join(errors, "; ")));
    Require(DiskFiles().Read(target) == theirs, "the link's target was written");
    Require(fs::is_symlink(place), "the link is gone");
    fs::remove(place);
    if (link.refusal) fs::rename(target, place);
    RequireProgressAfter(folder, ProgressIn(ThePlay().store));
    RequireNoErrors();
  } catch (const std::exception& failure) {
    throw std::runtime_error(fmt::format("with a link for {}: {}", link.name, failure.what()));
  }
}

}  // namespace korva
