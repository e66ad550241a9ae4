// The browser's OpenAL mixes in its audio context: it prints nothing of its own, has no loopback device, and pauses
// by suspending the context.
#include "platform/openal_extensions.h"

extern "C" void emscripten_alcDevicePauseSOFT(ALCdevice* device);
extern "C" void emscripten_alcDeviceResumeSOFT(ALCdevice* device);

namespace korva::OpenAlExtensions {

void SilenceDrivers() {}

std::vector<ALCint> Attributes(bool, int) { return {0}; }

ALCdevice* OpenLoopback() { return nullptr; }

void Render(ALCdevice*, float*, int) {}

void SetPaused(ALCdevice* device, bool isPaused) {
  isPaused ? emscripten_alcDevicePauseSOFT(device) : emscripten_alcDeviceResumeSOFT(device);
}

}  // namespace korva::OpenAlExtensions
