#include "platform/disk_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace korva {
namespace {

// No file of the game's comes near this, and reading one that does could use up the memory.
constexpr std::size_t kLargestFile = 64 << 20;

[[noreturn]] void Fail(int error, const FileSystem::Path& path) {
  if (error == ELOOP) throw std::system_error(error, std::generic_category(), path.string() + " is a link, refused");
  throw std::system_error(error, std::generic_category(), path);
}

class OpenFile {
 public:
  // Without O_NONBLOCK, a pipe in the place of a file would hang the game.
  OpenFile(const FileSystem::Path& path, int flags)
      : path_(path), descriptor_(Checked(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666))) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  int descriptor() const { return descriptor_; }

  bool IsPlainFile() const {
    struct stat status {};
    Checked(fstat(descriptor_, &status));
    return S_ISREG(status.st_mode);
  }

  void Write(std::string_view bytes) const {
    while (!bytes.empty()) bytes.remove_prefix(Checked(write(descriptor_, bytes.data(), bytes.size())));
  }

  template <class Result>
  Result Checked(Result result) const {
    if (result < 0) Fail(errno, path_);
    return result;
  }

 private:
  FileSystem::Path path_;
  int descriptor_;
};

}  // namespace

void DiskFiles::Remove(const Path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return;
    Fail(errno, path);
  }
  if (S_ISLNK(status.st_mode)) Fail(ELOOP, path);
  if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail(errno, path);
}

std::optional<std::string> DiskFiles::Read(const Path& path) {
  std::optional<OpenFile> file;
  try {
    file.emplace(path, O_RDONLY | O_NOFOLLOW);
  } catch (const std::system_error& failure) {
    if (failure.code() == std::errc::no_such_file_or_directory) return std::nullopt;
    throw;
  }
  if (!file->IsPlainFile()) throw NotAFile(path);
  std::string bytes;
  std::array<char, 1 << 14> block;
  while (const auto count = file->Checked(read(file->descriptor(), block.data(), block.size()))) {
    bytes.append(block.data(), count);
    if (bytes.size() > kLargestFile) Fail(EFBIG, path);
  }
  return bytes;
}

std::optional<FileSystem::Stamp> DiskFiles::StampOf(const Path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return std::nullopt;
    Fail(errno, path);
  }
  return Stamp{.size = static_cast<std::uintmax_t>(status.st_size),
               .changed = status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec,
               .isFile = S_ISREG(status.st_mode)};
}

std::vector<FileSystem::Path> DiskFiles::List(const Path& folder) {
  std::vector<Path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.symlink_status().type() == std::filesystem::file_type::regular) files.push_back(entry.path());
  }
  return files;
}

// Made exclusively, so that whatever slips into the name meanwhile is not written through.
void DiskFiles::Write(const Path& path, std::string_view bytes) {
  Remove(path);
  const OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  try {
    file.Write(bytes);
  } catch (const std::system_error&) {
    unlink(path.c_str());  // Half a file is of no use to anybody.
    throw;
  }
}

std::size_t DiskFiles::Append(const Path& path, std::string_view bytes) {
  const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW);
  if (!file.IsPlainFile()) throw NotAFile(path);
  const off_t before = file.Checked(lseek(file.descriptor(), 0, SEEK_END));
  try {
    file.Write(bytes);
  } catch (const std::system_error&) {
    if (ftruncate(file.descriptor(), before) != 0) {
    }  // Shortening takes no room; if even that fails, nothing will.
    throw;
  }
  return before + bytes.size();
}

void DiskFiles::Sync(const Path& path) {
  const OpenFile file(path, O_RDONLY);
  if (fsync(file.descriptor()) != 0 && errno != EINVAL) Fail(errno, path);  // Some file systems can't sync a folder.
}

FileSystem::Lock DiskFiles::TryLock(const Path& path) {
  const auto folder = std::make_shared<OpenFile>(path, O_RDONLY | O_DIRECTORY);
  if (flock(folder->descriptor(), LOCK_EX | LOCK_NB) == 0) return folder;
  if (errno != EWOULDBLOCK) Fail(errno, path);
  return nullptr;
}

// The lock is on the folder that was opened, which need no longer be the one of that name.
bool DiskFiles::Holds(const Lock& lock, const Path& path) {
  struct stat locked {
  }, found{};
  if (fstat(static_cast<const OpenFile*>(lock.get())->descriptor(), &locked) != 0) return false;
  if (stat(path.c_str(), &found) != 0) return false;
  return locked.st_nlink > 0 && locked.st_dev == found.st_dev && locked.st_ino == found.st_ino;
}

}  // namespace korva
