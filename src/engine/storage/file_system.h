// The calls that saving needs of a disk, one system call or so each, so that a test can fail or cut off any of them.
// All throw std::system_error when they fail. None follows a link in the place of a file: a link is refused.
#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace korva {

class FileSystem {
 public:
  using Path = std::filesystem::path;
  // Held for as long as it is not null.
  using Lock = std::shared_ptr<void>;
  // Enough to tell that a file has changed.
  struct Stamp {
    std::uintmax_t size = 0;
    std::int64_t changed = 0;  // The time of the last change, or anything else that changes with the content.
    bool isFile = true;        // False for a link, a folder, a pipe or a device.
    auto operator<=>(const Stamp&) const = default;
  };
  // Thrown by Read for a folder, a pipe or a device in the place of a file: it holds no bytes of anybody's.
  struct NotAFile : std::system_error {
    explicit NotAFile(const Path& file)
        : std::system_error(std::make_error_code(std::errc::invalid_argument), file.string() + " is no plain file") {}
  };

  // A failure that the file layer can tell a player of in words of its own, such as a browser that keeps nothing.
  struct Refusal : std::system_error {
    Refusal(std::errc code, const std::string& what, std::string inPlayersWords)
        : std::system_error(std::make_error_code(code), what), reason(std::move(inPlayersWords)) {}
    std::string reason;
  };

  virtual ~FileSystem() = default;

  virtual bool Exists(const Path& file) = 0;
  // Nothing when there is no such file.
  virtual std::optional<std::string> Read(const Path& file) = 0;
  // Nothing when there is no such file.
  virtual std::optional<Stamp> StampOf(const Path& file) = 0;
  // The plain files directly in a folder, in no particular order.
  virtual std::vector<Path> List(const Path& folder) = 0;
  // Makes the file afresh, in place of a file of that name. What is written, and a folder's new names, survive a power
  // cut only once they are synced.
  virtual void Write(const Path& file, std::string_view bytes) = 0;
  // Makes the file if there is none, adds all of the bytes or, when it throws, none, and returns its new size.
  virtual std::size_t Append(const Path& file, std::string_view bytes) = 0;
  virtual void Sync(const Path& fileOrFolder) = 0;
  // Nothing happens when there is no such file; a link or a folder in its place is refused.
  virtual void Remove(const Path& file) = 0;
  // Replaces `to` in one step.
  virtual void Rename(const Path& from, const Path& to) = 0;
  // With its parents; it may exist already.
  virtual void MakeFolder(const Path& folder) = 0;
  // Null when somebody else holds the folder's lock.
  virtual Lock TryLock(const Path& folder) = 0;
  // Whether the folder found under this name is still the one that was locked: not once it has been deleted, or
  // replaced by another, in which a second game may be saving. Where folders can't be swapped, they always are.
  virtual bool Holds(const Lock&, const Path& /*folder*/) { return true; }
};

}  // namespace korva
