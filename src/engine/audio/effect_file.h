// An effect's clip as the bake stores it: a WAV of 16-bit samples, each kept as its second difference (how much its
// change changed), the low bytes of all before the high ones, and the whole compressed. A sound changes smoothly, so
// the differences are small and the bytes repeat: the file takes less than half of the WAV, where a host would send
// a WAV as it is, and the largest unpacks in under a millisecond.
#pragma once

#include <string>
#include <string_view>

namespace korva::EffectFile {

inline constexpr char kExtension[] = "effect";

// From a WAV of a 44-byte header and 16-bit samples; throws for any other.
std::string Pack(std::string_view wav);

// Gives the WAV back; throws std::runtime_error for a damaged file.
std::string Unpack(std::string_view packed);

}  // namespace korva::EffectFile
