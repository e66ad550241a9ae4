// The machine's own files. The data folder itself may be a link; a link in the place of one of its files is refused.
#pragma once

#include "engine/storage/file_system.h"

namespace korva {

class DiskFiles : public FileSystem {
 public:
  bool Exists(const Path& file) override { return std::filesystem::exists(std::filesystem::symlink_status(file)); }
  std::optional<std::string> Read(const Path& file) override;
  std::optional<Stamp> StampOf(const Path& file) override;
  std::vector<Path> List(const Path& folder) override;
  void Write(const Path& file, std::string_view bytes) override;
  std::size_t Append(const Path& file, std::string_view bytes) override;
  void Sync(const Path& fileOrFolder) override;
  void Remove(const Path& file) override;
  void Rename(const Path& from, const Path& to) override { std::filesystem::rename(from, to); }
  void MakeFolder(const Path& folder) override { std::filesystem::create_directories(folder); }
  // It is on the folder itself, so it needs no write access, and ends with the process however that ends.
  Lock TryLock(const Path& folder) override;
  bool Holds(const Lock& lock, const Path& folder) override;
};

}  // namespace korva
