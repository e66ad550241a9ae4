// A sound file, known by its length without being decoded.
#pragma once

#include <filesystem>
#include <string>

namespace korva {

// Both kinds are Ogg Vorbis. A tune (".ogg") is decoded as it plays; an effect, short and played often, is decoded
// whole when it is first played, and kept.
inline constexpr char kEffectExtension[] = "oga";

class AudioClip {
 public:
  std::string name;
  std::filesystem::path file;
  float length = 0;  // Seconds.
};

}  // namespace korva
