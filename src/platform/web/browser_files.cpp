#include "platform/web/browser_files.h"

#include <emscripten.h>

#include <system_error>

#include "platform/saved_files.h"

namespace korva {
namespace {

void Hand(const FileSystem::Path& file, const std::optional<std::string>& bytes) {
  EM_ASM({ korvaSave.change(UTF8ToString($0), $1 ? HEAPU8.slice($1, $1 + $2) : null); }, file.c_str(),
         bytes ? bytes->data() : nullptr, bytes ? bytes->size() : 0);
}

}  // namespace

void BrowserFiles::Write(const Path& file, std::string_view bytes) {
  memory_.Write(file, bytes);
  changed_.insert(file);
}

std::size_t BrowserFiles::Append(const Path& file, std::string_view bytes) {
  changed_.insert(file);
  return memory_.Append(file, bytes);
}

void BrowserFiles::Remove(const Path& file) {
  memory_.Remove(file);
  changed_.insert(file);
}

void BrowserFiles::Rename(const Path& from, const Path& to) {
  memory_.Rename(from, to);
  changed_.insert(from);
  changed_.insert(to);
}

void BrowserFiles::Sync(const Path& fileOrFolder) {
  memory_.Sync(fileOrFolder);
  if (!std::filesystem::is_directory(fileOrFolder)) return;
  for (auto file = changed_.begin(); file != changed_.end();) {
    if (file->parent_path() != fileOrFolder) {
      ++file;
      continue;
    }
    Hand(*file, memory_.Read(*file));
    file = changed_.erase(file);
  }
  if (EM_ASM_INT(return korvaSave.store())) return;
  // The store says so on screen until a flush is kept, and the page keeps trying meanwhile; it may mend, as a full disk
  // does, so it lets the game start.
  throw Refusal(std::errc::resource_unavailable_try_again, "the browser does not keep the save",
                "this browser is not keeping it");
}

std::shared_ptr<FileSystem> SavedFiles() { return std::make_shared<BrowserFiles>(); }

}  // namespace korva