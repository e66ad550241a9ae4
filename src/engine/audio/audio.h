// All sound of the app at once.
#pragma once

#include "engine/audio/audio_device.h"

namespace korva::Audio {

// Holds every source where it is, for instance while an ad covers the game.
void SetPaused(bool isPaused);
bool IsPaused();

// For App. Without a device the app is silent. The background holds the sound apart from SetPaused.
void Open(std::shared_ptr<AudioDevice> device);
void SetInBackground(bool isInBackground);

// For AudioSource.
std::unique_ptr<Voice> StartVoice(const AudioClip& clip, const Voice::Settings& settings);

}  // namespace korva::Audio
