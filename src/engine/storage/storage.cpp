#include "engine/storage/storage.h"

#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace korva::Storage {
namespace {

struct State {
  std::shared_ptr<FileSystem> files;
  std::filesystem::path folder;
  FileSystem::Lock lock;
};
PerRun<State> storage;

}  // namespace

FileSystem& Files() {
  if (!storage->files) throw std::logic_error("files were used while no app is running");
  return *storage->files;
}

const std::filesystem::path& DataFolder() { return storage->folder; }

std::filesystem::path PathWithin(const std::filesystem::path& folder, const std::filesystem::path& name) {
  const std::filesystem::path plain = name.lexically_normal();
  const bool isCutShort = name.native().find('\0') != std::string::npos;  // The system would read another name.
  if (plain.has_root_path() || (!plain.empty() && *plain.begin() == "..") || isCutShort) {
    throw std::invalid_argument(fmt::format("the file name {} leads out of {}", name.string(), folder.string()));
  }
  return folder / plain;
}

void RequireFolder() {
  if (!storage->lock || Files().Holds(storage->lock, storage->folder)) return;
  throw FileSystem::Refusal(std::errc::no_such_file_or_directory,
                            fmt::format("the data folder {} was deleted or replaced", storage->folder.string()),
                            "its folder was moved or deleted");
}

void Open(std::shared_ptr<FileSystem> files, std::filesystem::path dataFolder) {
  const auto refusal = [&](std::string_view what, const std::system_error& failure) {
    return std::runtime_error(fmt::format("cannot {} the data folder {} ({}); choose another with --data-dir", what,
                                          dataFolder.string(), failure.code().message()));
  };
  try {
    files->MakeFolder(dataFolder);
  } catch (const std::system_error& failure) {
    // A full disk may mend, and each flush tries again; the preferences tell the player. Anything else would lose all
    // progress while seeming to save.
    if (failure.code() != std::errc::no_space_on_device) throw refusal("make", failure);
  }
  FileSystem::Lock lock;
  try {
    lock = files->TryLock(dataFolder);
    if (!lock) {
      throw std::runtime_error(
          fmt::format("another game is already running on {}; close it, or choose another folder with --data-dir",
                      dataFolder.string()));
    }
  } catch (const std::system_error& failure) {
    // Some file systems have no locks, which is no reason to keep the player out; a folder that can't be opened is.
    const bool hasNoLocks = failure.code() == std::errc::no_lock_available ||
                            failure.code() == std::errc::operation_not_supported ||
                            failure.code() == std::errc::invalid_argument;
    if (!hasNoLocks && failure.code() != std::errc::no_such_file_or_directory) throw refusal("open", failure);
    if (hasNoLocks) Log::Warning("running without a lock on the data folder: {}", failure.what());
  }
  storage = {std::move(files), std::move(dataFolder), std::move(lock)};
}

}  // namespace korva::Storage
