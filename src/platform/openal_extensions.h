// The few OpenAL extensions that the sound device uses, which each backend's OpenAL offers its own way.
#pragma once

#include <AL/alc.h>

#include <chrono>
#include <vector>

namespace korva::OpenAlExtensions {

struct Output {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};
// The speakers, with a context of these attributes; both null where there are none, or where they have not answered
// within `patience`.
Output OpenSpeakers(std::vector<ALCint> attributes, std::chrono::milliseconds patience);

// Quiets what the drivers under OpenAL print on their own.
void SilenceDrivers();
// The context's attributes, ending in 0: for a loopback device, its format.
std::vector<ALCint> Attributes(bool isLoopback, int rate);
// Null where there is no loopback device.
ALCdevice* OpenLoopback();
// Of a loopback device: mixes so many frames of stereo floats.
void Render(ALCdevice* device, float* stereo, int frames);
// Pausing a device also stops its mixing.
void SetPaused(ALCdevice* device, bool isPaused);

}  // namespace korva::OpenAlExtensions
