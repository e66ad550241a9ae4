// A save made by real play, made once for a series of trials that each spoil a copy of it, and what the game must
// still have after each.
#pragma once

#include <compare>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korva {

struct Progress {
  int day = 0, live = 0;
  auto operator<=>(const Progress&) const = default;
};

struct SavedPlay {
  std::string store, backup;
};

// Two days of play in a folder of its own below `root`, made on the first call, with the store of the first day as the
// backup. Trials, forked later, share it.
const SavedPlay& PlayOnce(const std::filesystem::path& root);
const SavedPlay& ThePlay();
// Puts the play's backup, and this text as its store, in a new data folder.
void PutPlay(const std::filesystem::path& folder, const std::string& store);

Progress ProgressIn(const std::string& store);
// Of the game that runs now.
Progress CurrentProgress();

// Each file by name, and what it holds; a folder holds "/", and a link "@" and its target.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder);
bool IsKept(const std::string& bytes, const std::filesystem::path& folder);

// Starts the game on the folder, and throws what stopped it, if anything. Its errors are left in the log.
void StartOn(const std::filesystem::path& folder);
// The start after a trial has at least this much progress, the backup's unless given, and so has the one after a save.
void RequireProgressAfter(const std::filesystem::path& folder, std::optional<Progress> least = {});

// Takes on the rights of a user who owns the folder and nothing else: root may read and write whatever it likes.
void BecomeNobody(const std::filesystem::path& folder);

}  // namespace korva
