// Files in memory that fail at a chosen call, and lose what was not synced when the power goes.
#pragma once

#include <climits>
#include <set>
#include <system_error>

#include "engine/storage/memory_files.h"

namespace korva {

class FailingFiles : public MemoryFiles {
 public:
  static constexpr int kForGood = INT_MAX;

  // Lets so many calls succeed, and fails the next `count`.
  void FailAt(int call, int count = 1, std::errc error = std::errc::io_error) {
    goodCalls_ = call;
    badCalls_ = count;
    error_ = error;
  }
  // The files then work again.
  void CutPower() {
    for (const Path& file : unsynced_) contents[file].clear();
    unsynced_.clear();
    badCalls_ = 0;
  }

  bool Exists(const Path& file) override {
    Count();
    return MemoryFiles::Exists(file);
  }
  std::optional<std::string> Read(const Path& file) override {
    Count();
    return MemoryFiles::Read(file);
  }
  // A failed write leaves half of its bytes, as on a full disk.
  void Write(const Path& file, std::string_view bytes) override {
    unsynced_.insert(file);
    MemoryFiles::Write(file, bytes.substr(0, bytes.size() / 2));
    Count();
    MemoryFiles::Write(file, bytes);
  }
  void Sync(const Path& file) override {
    Count();
    unsynced_.erase(file);
  }
  void Rename(const Path& from, const Path& to) override {
    Count();
    MemoryFiles::Rename(from, to);
    unsynced_.erase(to);
    if (unsynced_.erase(from)) unsynced_.insert(to);
  }
  void Remove(const Path& file) override {
    Count();
    MemoryFiles::Remove(file);
  }
  void MakeFolder(const Path&) override { Count(); }
  bool Holds(const Lock&, const Path&) override { return isFolderHeld; }

  bool isFolderHeld = true;  // False as if the folder had been deleted or replaced.

 private:
  void Count() {
    if (badCalls_ == 0 || goodCalls_-- > 0) return;
    --badCalls_;
    throw std::system_error(std::make_error_code(error_));
  }

  int goodCalls_ = 0, badCalls_ = 0;
  std::errc error_ = std::errc::io_error;
  std::set<Path> unsynced_;
};

}  // namespace korva
