// The browser's OpenAL mixes in the page's audio contexts: it prints nothing of its own, has no loopback device, and
// pauses as the page suspends those contexts.
#include "platform/openal_extensions.h"

#include <emscripten.h>

namespace korva::OpenAlExtensions {

void SilenceDrivers() {}

std::vector<ALCint> Attributes(bool, int) { return {0}; }

// The browser's audio opens at once.
Output OpenSpeakers(std::vector<ALCint> attributes, std::chrono::milliseconds) {
  Output opened{.device = alcOpenDevice(nullptr)};
  if (opened.device) opened.context = alcCreateContext(opened.device, attributes.data());
  return opened;
}

ALCdevice* OpenLoopback() { return nullptr; }

void Render(ALCdevice*, float*, int) {}

void SetPaused(ALCdevice*, bool isPaused) { EM_ASM(korvaPage.pauseSound($0), isPaused); }

}  // namespace korva::OpenAlExtensions
