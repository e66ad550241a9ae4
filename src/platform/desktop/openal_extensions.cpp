#include "platform/openal_extensions.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <SDL.h>

#include "platform/within_patience.h"

namespace korva::OpenAlExtensions {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

// Without a sound card, OpenAL and the ALSA library under it print nine lines of their own, and ours says it all.
// Whoever sets ALSOFT_LOGLEVEL wants to hear them.
void SilenceDrivers() {
  if (SDL_getenv("ALSOFT_LOGLEVEL")) return;
  SDL_setenv("ALSOFT_LOGLEVEL", "0", 1);

  // Looked up by name, since not every system has it. It stays loaded, or it would forget the handler.
  static void* const alsa = SDL_LoadObject("libasound.so.2");
  if (void* const setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr) {
    reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
  }
}

std::vector<ALCint> Attributes(bool isLoopback, int rate) {
  // The sounds have no place in space, so headphones must not be given one.
  std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE};
  if (isLoopback) {
    attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT, ALC_FREQUENCY, rate});
  }
  attributes.push_back(0);
  return attributes;
}

// A sound server can hang in its opening, as behind a lock left by one that died; the game then plays silently.
Output OpenSpeakers(std::vector<ALCint> attributes, std::chrono::milliseconds patience) {
  const auto output = WithinPatience(
      patience,
      [attributes = std::move(attributes)] {
        Output opened{.device = alcOpenDevice(nullptr)};
        if (opened.device) opened.context = alcCreateContext(opened.device, attributes.data());
        return opened;
      },
      [](Output late) {
        if (late.context) alcDestroyContext(late.context);
        if (late.device) alcCloseDevice(late.device);
      });
  return output.value_or(Output{});
}

ALCdevice* OpenLoopback() { return alcLoopbackOpenDeviceSOFT(nullptr); }

void Render(ALCdevice* device, float* stereo, int frames) { alcRenderSamplesSOFT(device, stereo, frames); }

void SetPaused(ALCdevice* device, bool isPaused) {
  isPaused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

}  // namespace korva::OpenAlExtensions
