// What makes sounds heard. It decides nothing: sources keep their own time, so the game plays the same without it.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace korva {

// One playing of a clip. It falls silent when it is destroyed.
class Voice {
 public:
  struct Settings {
    float volume = 1, pitch = 1;
    bool loop = false, isPaused = false;
    bool operator==(const Settings&) const = default;
  };

  virtual ~Voice() = default;
  // Called every frame, which also lets a long clip be decoded bit by bit.
  virtual void Update(const Settings& settings) = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Null when the clip can't be played.
  virtual std::unique_ptr<Voice> Start(const AudioClip& clip, const Voice::Settings& settings) = 0;
  // Holds all voices where they are.
  virtual void SetPaused(bool isPaused) = 0;
};

}  // namespace korva
