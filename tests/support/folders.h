// The folders that tests use.
#pragma once

#include <filesystem>

namespace korva {

std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();
// For Assets::Open.
inline std::filesystem::path BakedAssetsFolder() { return BuildFolder() / "assets"; }
// The game's own font, as the system keeps it.
std::filesystem::path MainFontFile();

// An empty folder that is removed with this object.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace korva
