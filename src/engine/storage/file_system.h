// The calls that saving needs of a disk, one system call or so each, so that a test can fail or cut off any of them.
// All throw std::system_error when they fail.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

class FileSystem {
 public:
  using Path = std::filesystem::path;
  // Held for as long as it is not null.
  using Lock = std::shared_ptr<void>;

  virtual ~FileSystem() = default;

  virtual bool Exists(const Path& file) = 0;
  // Nothing when there is no such file.
  virtual std::optional<std::string> Read(const Path& file) = 0;
  // The files directly in a folder, in no particular order.
  virtual std::vector<Path> List(const Path& folder) = 0;
  // What is written, and a folder's new names, survive a power cut only once they are synced.
  virtual void Write(const Path& file, std::string_view bytes) = 0;
  // Makes the file if there is none, and returns its new size.
  virtual std::size_t Append(const Path& file, std::string_view bytes) = 0;
  virtual void Sync(const Path& fileOrFolder) = 0;
  // Replaces `to` in one step.
  virtual void Rename(const Path& from, const Path& to) = 0;
  // With its parents; it may exist already.
  virtual void MakeFolder(const Path& folder) = 0;
  // Null when somebody else holds the folder's lock.
  virtual Lock TryLock(const Path& folder) = 0;
};

}  // namespace korva
