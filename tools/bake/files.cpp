/*
 * Reads and writes whole files and lists folders, turning stream failures into exceptions. A write
 * goes to a temporary file that is then renamed over the target.
 */
#include "bake/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/core/toolchain.h"

namespace korva {

std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::string bytes(fs::file_size(path), '\0');
  if (!file.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + path.string());
  return bytes;
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
  if (fs::exists(path) && fs::file_size(path) == bytes.size() && ReadBytes(path) == bytes) return;
  fs::create_directories(fs::absolute(path).parent_path());
  // The thread's id keeps simultaneous writers of one path off each other's temporary file, which
  // lies in the same folder so that the rename stays within one file system.
  const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
  std::ofstream file(temporary, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  // Closing flushes, so the check below also catches a disk that fills up at the end.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
  fs::rename(temporary, path);
}

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting makes runs repeatable.
  ranges::sort(files);
  return files;
}

}  // namespace korva
