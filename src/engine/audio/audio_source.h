// Plays one clip at a time, in unscaled time. Volume, pitch and loop may be changed while it plays; a new clip counts
// from the next Play. Disabling the source stops it.
#pragma once

#include "engine/assets/assets.h"
#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

namespace korva {

class AudioSource : public Component {
 public:
  ClipRef clip;
  float volume = 1, pitch = 1;
  bool loop = false;

  // From the clip's start. Without a clip, or on an inactive object, it only stops what was playing.
  void Play();
  void Stop() { playback_ = {}; }
  void Pause() { SetPaused(true); }
  void UnPause() { SetPaused(false); }
  // False while this source is paused.
  bool IsPlaying() const { return playback_.position < playback_.length && !playback_.isPaused; }
  // Seconds into the clip.
  float Position() const { return playback_.position; }

  void Animate() override;
  void OnDisable() override { Stop(); }

 private:
  struct Playback {
    Playback() = default;
    Playback(const Playback&) {}  // A copy of a source starts out silent.
    Playback& operator=(Playback&&) = default;

    float position = 0, length = 0;
    std::uint64_t firstFrame = 0;
    bool isPaused = false, isAwaiting = false;  // The clip's file is on its way.
    std::unique_ptr<Voice> voice;               // It outlasts the clip, because the device runs a little behind.
  };

  void SetPaused(bool isPaused);
  Voice::Settings Settings() const;

  Playback playback_;
};

}  // namespace korva
