// zstd, for the files that the game keeps compressed where a host would send them as they are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korva {

std::string Compress(std::string_view bytes, int level);

// Throws std::runtime_error for bytes that are damaged or cut short, or that would grow beyond `largest`. Bytes
// compressed by a stream, with no size in their header, decompress as well.
std::string Decompress(std::string_view packed, std::size_t largest);

}  // namespace korva
