#include "platform/openal_device.h"

#include <AL/al.h>
#include <SDL.h>

#include <utility>

#include "engine/audio/effect_file.h"
#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "platform/openal_extensions.h"
#include "platform/openal_voices.h"

namespace korva {
namespace {

// How long the sound server may take to open, which it does for the first sound of a run.
constexpr std::chrono::milliseconds kPatience{2000};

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

void OpenAlDevice::SetPaused(bool isPaused) {
  isPaused_ = isPaused;
  if (connection_ && output_ != Output::Loopback) OpenAlExtensions::SetPaused(connection_->device, isPaused);
}

std::vector<Vec2> OpenAlDevice::Listen(int frames) {
  std::vector<Vec2> mix(frames, Vec2(0));
  if (connection_ && !isPaused_) OpenAlExtensions::Render(connection_->device, &mix.data()->x, frames);
  return mix;
}

void OpenAlDevice::Connect() {
  OpenAlExtensions::SilenceDrivers();
  const bool isLoopback = output_ == Output::Loopback;
  const std::vector<ALCint> attributes = OpenAlExtensions::Attributes(isLoopback, kLoopbackRate);
  auto connection = std::make_shared<Connection>();
  if (isLoopback) {
    connection->device = OpenAlExtensions::OpenLoopback();
    if (connection->device) connection->context = alcCreateContext(connection->device, attributes.data());
  } else {
    const auto [device, context] = OpenAlExtensions::OpenSpeakers(attributes, kPatience);
    connection->device = device;
    connection->context = context;
  }
  if (!connection->context || !alcMakeContextCurrent(connection->context)) {
    return Log::Warning("there is no sound device that answers, so the game runs silently");
  }
  connection_ = std::move(connection);
  if (isPaused_) SetPaused(true);
}

unsigned OpenAlDevice::BufferOf(const AudioClip& clip) {
  if (const auto found = buffers_.find(clip.file); found != buffers_.end()) return found->second;
  const std::string wav = EffectFile::Unpack(ReadWholeFile(clip.file));
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &format, &samples, &bytes))
    throw std::runtime_error(SDL_GetError());
  const std::shared_ptr<Uint8> owner(samples, SDL_FreeWAV);
  if (format.format != AUDIO_S16SYS || format.channels > 2) throw std::runtime_error("it is not 16-bit mono or stereo");
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples, bytes, format.freq);
  return buffers_[clip.file] = buffer;
}

}  // namespace korva
