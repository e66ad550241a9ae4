#include "platform/openal_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <SDL.h>

#include <utility>

#include "engine/core/log.h"
#include "platform/openal_voices.h"

namespace korva {
namespace {

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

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

}  // namespace

struct OpenAlDevice::Connection {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;

  ~Connection() {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }
};

OpenAlDevice::~OpenAlDevice() {
  for (const auto& [file, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

std::unique_ptr<Voice> OpenAlDevice::Start(const AudioClip& clip, const Voice::Settings& settings) {
  if (!std::exchange(hasTriedToConnect_, true)) Connect();
  if (!connection_) return nullptr;
  try {
    auto voice = clip.file.extension() == ".ogg" ? MakeStreamedVoice(clip.file) : MakeBufferedVoice(BufferOf(clip));
    voice->Update(settings);
    return voice;
  } catch (const std::runtime_error& failure) {
    Log::Error("cannot play {}: {}", clip.file.string(), failure.what());
    return nullptr;
  }
}

// Pausing the device also stops its mixing thread.
void OpenAlDevice::SetPaused(bool isPaused) {
  isPaused_ = isPaused;
  if (!connection_ || output_ == Output::Loopback) return;
  isPaused ? alcDevicePauseSOFT(connection_->device) : alcDeviceResumeSOFT(connection_->device);
}

std::vector<Vec2> OpenAlDevice::Listen(int frames) {
  std::vector<Vec2> mix(frames, Vec2(0));
  if (connection_ && !isPaused_) alcRenderSamplesSOFT(connection_->device, mix.data(), frames);
  return mix;
}

void OpenAlDevice::Connect() {
  SilenceDrivers();
  // The sounds have no place in space, so headphones must not be given one.
  std::vector<ALCint> attributes{ALC_HRTF_SOFT, ALC_FALSE};
  if (output_ == Output::Loopback) {
    attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate});
  }
  attributes.push_back(0);

  auto connection = std::make_shared<Connection>();
  connection->device = output_ == Output::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  if (connection->device) connection->context = alcCreateContext(connection->device, attributes.data());
  if (!connection->context || !alcMakeContextCurrent(connection->context)) {
    return Log::Warning("there is no sound device, so the game runs silently");
  }
  connection_ = std::move(connection);
  if (isPaused_) SetPaused(true);
}

unsigned OpenAlDevice::BufferOf(const AudioClip& clip) {
  if (const auto found = buffers_.find(clip.file); found != buffers_.end()) return found->second;
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(clip.file.c_str(), &format, &samples, &bytes)) throw std::runtime_error(SDL_GetError());
  const std::shared_ptr<Uint8> owner(samples, SDL_FreeWAV);
  if (format.format != AUDIO_S16SYS || format.channels > 2) throw std::runtime_error("it is not 16-bit mono or stereo");
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples, bytes, format.freq);
  return buffers_[clip.file] = buffer;
}

}  // namespace korva
