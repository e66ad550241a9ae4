/*
 * Keeps one device and two separate reasons to hold its sound, a pause and the background.
 */
#include "engine/audio/audio.h"

#include "engine/core/per_run.h"

namespace korva::Audio {
namespace {

struct State {
  std::shared_ptr<AudioDevice> device;
  bool isPaused = false, isInBackground = false;
};
PerRun<State> audio;

// The device gets both flags as one, so returning from the background during a pause sends true ||
// false, and the sound stays held.
void SetHold(bool& hold, bool isOn) {
  hold = isOn;
  if (audio->device) audio->device->SetPaused(audio->isPaused || audio->isInBackground);
}

}  // namespace

void SetPaused(bool isPaused) { SetHold(audio->isPaused, isPaused); }
bool IsPaused() { return audio->isPaused; }

void Open(std::shared_ptr<AudioDevice> device) { audio->device = std::move(device); }
void SetInBackground(bool isInBackground) { SetHold(audio->isInBackground, isInBackground); }

std::unique_ptr<Voice> StartVoice(const AudioClip& clip, const Voice::Settings& settings) {
  return audio->device ? audio->device->Start(clip, settings) : nullptr;
}

}  // namespace korva::Audio
