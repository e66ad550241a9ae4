// Files that live only as long as this object: for runs that must leave nothing behind.
#pragma once

#include <map>

#include "engine/storage/file_system.h"

namespace korva {

class MemoryFiles : public FileSystem {
 public:
  std::map<Path, std::string> contents;

  bool Exists(const Path& file) override { return contents.contains(file); }
  std::optional<std::string> Read(const Path& file) override;
  // Its change is told by its content, since a test may change that directly.
  std::optional<Stamp> StampOf(const Path& file) override;
  std::vector<Path> List(const Path& folder) override;
  void Write(const Path& file, std::string_view bytes) override { contents[file] = bytes; }
  std::size_t Append(const Path& file, std::string_view bytes) override { return contents[file].append(bytes).size(); }
  void Sync(const Path&) override {}
  void Remove(const Path& file) override { contents.erase(file); }
  void Rename(const Path& from, const Path& to) override;
  void MakeFolder(const Path&) override {}
  Lock TryLock(const Path&) override { return std::make_shared<bool>(); }
};

}  // namespace korva
