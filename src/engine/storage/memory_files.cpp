/*
 * Keeps each file as a string in a map from path to content, so folders exist only as parts of
 * paths.
 */
#include "engine/storage/memory_files.h"

#include <functional>
#include <system_error>

namespace korva {

std::optional<std::string> MemoryFiles::Read(const Path& file) {
  const auto found = contents.find(file);
  if (found == contents.end()) return std::nullopt;
  return found->second;
}

std::optional<FileSystem::Stamp> MemoryFiles::StampOf(const Path& file) {
  const auto found = contents.find(file);
  if (found == contents.end()) return std::nullopt;
  return Stamp{.size = found->second.size(),
               .changed = static_cast<std::int64_t>(std::hash<std::string>()(found->second))};
}

std::vector<FileSystem::Path> MemoryFiles::List(const Path& folder) {
  std::vector<Path> files;
  for (const auto& [file, bytes] : contents) {
    // Only direct children pass: for the folder "a", "a/b/c" is compared with "a/c" and left out.
    if (folder / file.filename() == file) files.push_back(file);
  }
  return files;
}

void MemoryFiles::Rename(const Path& from, const Path& to) {
  // Taken out first, so a missing file throws before `to` is touched, and renaming a file to
  // itself keeps its content.
  auto file = contents.extract(from);
  if (!file) throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), from);
  contents[to] = std::move(file.mapped());
}

}  // namespace korva
