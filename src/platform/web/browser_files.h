// Files kept in the browser's storage (IndexedDB). The page copies the saved folder into memory before the game
// starts; from then on files live in memory, and syncing a folder hands what changed in it to the page, which stores
// it in one transaction: all of it or none.
#pragma once

#include <set>

#include "platform/disk_files.h"

namespace korva {

class BrowserFiles : public FileSystem {
 public:
  bool Exists(const Path& file) override { return memory_.Exists(file); }
  std::optional<std::string> Read(const Path& file) override { return memory_.Read(file); }
  std::optional<Stamp> StampOf(const Path& file) override { return memory_.StampOf(file); }
  std::vector<Path> List(const Path& folder) override { return memory_.List(folder); }
  void Write(const Path& file, std::string_view bytes) override;
  std::size_t Append(const Path& file, std::string_view bytes) override;
  // Throws when the browser refused to keep the last change (storage full, or refused as in private browsing); the
  // page keeps trying with each sync.
  void Sync(const Path& fileOrFolder) override;
  void Remove(const Path& file) override;
  void Rename(const Path& from, const Path& to) override;
  void MakeFolder(const Path& folder) override { memory_.MakeFolder(folder); }
  // The page takes the game's lock before it starts the game, so that a second tab says so instead.
  Lock TryLock(const Path& folder) override { return std::make_shared<Path>(folder); }

 private:
  DiskFiles memory_;  // The browser's file system in memory.
  std::set<Path> changed_;
};

}  // namespace korva
