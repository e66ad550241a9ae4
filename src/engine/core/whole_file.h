// A file read in one piece, as the game reads its assets: in one call, which a browser's file system serves at once,
// where a stream read byte by byte takes many times longer.
#pragma once

#include <filesystem>
#include <string>

namespace korva {

// Throws std::runtime_error, naming the file and why, when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace korva
