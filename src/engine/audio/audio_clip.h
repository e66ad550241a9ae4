// A sound file, known by its length without being decoded.
#pragma once

#include <filesystem>
#include <string>

namespace korva {

class AudioClip {
 public:
  std::string name;
  std::filesystem::path file;  // 16-bit WAV for an effect, Ogg Vorbis for music.
  float length = 0;            // Seconds.
};

}  // namespace korva
