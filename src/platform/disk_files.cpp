#include "platform/disk_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

namespace korva {
namespace {

// No file of the game's comes near this, and reading one that does could use up the memory.
constexpr std::size_t kLargestFile = 64 << 20;

class OpenFile {
 public:
  // Without O_NONBLOCK, a pipe in the place of a file would hang the game.
  OpenFile(const FileSystem::Path& path, int flags)
      : path_(path), descriptor_(Checked(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666))) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() { close(descriptor_); }

  int descriptor() const { return descriptor_; }

  void Write(std::string_view bytes) const {
    while (!bytes.empty()) bytes.remove_prefix(Checked(write(descriptor_, bytes.data(), bytes.size())));
  }

  template <class Result>
  Result Checked(Result result) const {
    if (result < 0) Fail(errno);
    return result;
  }
  [[noreturn]] void Fail(int error) const { throw std::system_error(error, std::generic_category(), path_); }

 private:
  FileSystem::Path path_;
  int descriptor_;
};

}  // namespace

std::optional<std::string> DiskFiles::Read(const Path& path) {
  if (!Exists(path)) return std::nullopt;
  const OpenFile file(path, O_RDONLY);
  std::string bytes;
  std::array<char, 1 << 14> block;
  while (const auto count = file.Checked(read(file.descriptor(), block.data(), block.size()))) {
    bytes.append(block.data(), count);
    if (bytes.size() > kLargestFile) file.Fail(EFBIG);
  }
  return bytes;
}

std::vector<FileSystem::Path> DiskFiles::List(const Path& folder) {
  std::vector<Path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

void DiskFiles::Write(const Path& path, std::string_view bytes) {
  OpenFile(path, O_WRONLY | O_CREAT | O_TRUNC).Write(bytes);
}

std::size_t DiskFiles::Append(const Path& path, std::string_view bytes) {
  const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
  file.Write(bytes);
  return file.Checked(lseek(file.descriptor(), 0, SEEK_END));
}

void DiskFiles::Sync(const Path& path) {
  const OpenFile file(path, O_RDONLY);
  if (fsync(file.descriptor()) != 0 && errno != EINVAL) file.Fail(errno);  // Some file systems can't sync a folder.
}

FileSystem::Lock DiskFiles::TryLock(const Path& path) {
  const auto folder = std::make_shared<OpenFile>(path, O_RDONLY | O_DIRECTORY);
  if (flock(folder->descriptor(), LOCK_EX | LOCK_NB) == 0) return folder;
  if (errno != EWOULDBLOCK) folder->Fail(errno);
  return nullptr;
}

}  // namespace korva
