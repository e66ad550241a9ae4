// Whole-file reading and writing for the bake. Failures throw.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path);

// Makes the folder if need be. A reader, also in another process, sees the old file or the new one, never a part.
// A file that holds these bytes already is left alone.
void WriteBytes(const fs::path& path, std::string_view bytes);

// The files with this extension in and below `folder`, sorted; none when the folder is missing.
std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension);

}  // namespace korva
