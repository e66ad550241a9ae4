#include "support/folders.h"

#include <cstdlib>
#include <system_error>

namespace korva {

std::filesystem::path SourceFolder() { return KORVANEST_SOURCE_DIR; }
std::filesystem::path BuildFolder() { return KORVANEST_BUILD_DIR; }
std::filesystem::path MainFontFile() { return KORVANEST_MAIN_FONT; }

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "korvanest-test-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  path_ = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace korva
