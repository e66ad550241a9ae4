// A flipped bit in the store and another in its backup. Each value is taken from whichever file holds it sound, so the
// game keeps at least the backup's progress and wipes nothing, unless both bits touched the record that holds it: the
// game must then still start and save.
#include "engine/core/toolchain.h"
#include "game/core/constants.h"
#include "knock/saved_play.h"
#include "knock/trials.h"
#include "platform/disk_files.h"

namespace korva {
namespace {

using Path = std::filesystem::path;

// The bytes of the value line of this member of an unflipped file, with the line ends about it.
bool IsOnLineOf(const std::string& file, std::size_t at, std::string_view member) {
  const std::size_t start = file.rfind(member);
  return start != std::string::npos && at + 4 >= start && at <= file.find('\n', start);
}

bool IsOnRecord(const std::string& file, std::size_t at) {
  return IsOnLineOf(file, at, fmt::format("\"{}.gamedata\":", Constants::PackageName));
}

// Those lines hold the proof of every value of the file.
bool IsOnChecksums(const std::string& file, std::size_t at) {
  return IsOnLineOf(file, at, "\"#seal\":") || IsOnLineOf(file, at, "\"#sums\":");
}

}  // namespace

int DoubleDamageSeries(const Path& root) { return static_cast<int>(PlayOnce(root).store.size() * 8); }

// Each bit of the store in turn, with a bit of the backup spread over it.
void DoubleDamageTrial(int number, const Path& folder) {
  std::string store = ThePlay().store, backup = ThePlay().backup;
  const std::size_t storeAt = number / 8, backupAt = number * 2654435761u % (backup.size() * 8) / 8;
  store.at(storeAt) ^= static_cast<char>(1 << number % 8);
  backup.at(backupAt) ^= static_cast<char>(1 << (number / 8) % 8);
  PutPlay(folder, store);
  DiskFiles().Write(folder / "preferences.json.backup", backup);
  StartOn(folder);
  const auto errors = Log::TakeErrors();
  Require(ranges::count_if(errors, [](const std::string& line) { return line.find("is damaged") != line.npos; }) >= 2,
          fmt::format("said: {}", fmt::join(errors, "; ")));
  Require(IsKept(store, folder) && IsKept(backup, folder), "a file is gone");
  const std::string &unflipped = ThePlay().store, &unflippedBackup = ThePlay().backup;
  const bool isRecordLost = IsOnRecord(unflipped, storeAt) &&
                            (IsOnRecord(unflippedBackup, backupAt) || IsOnChecksums(unflippedBackup, backupAt));
  RequireProgressAfter(folder, isRecordLost ? Progress{} : ProgressIn(ThePlay().backup));
  if (isRecordLost) Log::TakeErrors();  // What is repaired of the record says so at each start, until it is saved.
  RequireNoErrors();
}

}  // namespace korva
