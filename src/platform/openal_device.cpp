/*
 * Opens OpenAL when the first sound is started, and makes a voice for each clip: streamed for
 * ".ogg" files, otherwise played from a buffer that is decoded once and kept by path. The
 * connection is tried once; if it fails, later calls of Start return null and the game stays
 * silent. Pausing may come before the connection, so the wish is remembered and applied by
 * Connect.
 */
#include "platform/openal_device.h"

#include <AL/al.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <cstdlib>
#include <memory>
#include <utility>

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

  // The context must be let go of before it is destroyed, and destroyed before its device closes.
  // Either pointer may be null after a failed opening.
  ~Connection() {
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }
};

OpenAlDevice::~OpenAlDevice() {
  // Runs before `connection_` is released, while the context still exists. Voices must be gone by
  // now, since a buffer held by a source cannot be deleted.
  for (const auto& [file, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

std::unique_ptr<Voice> OpenAlDevice::Start(const AudioClip& clip, const Voice::Settings& settings) {
  if (!std::exchange(hasTriedToConnect_, true)) Connect();
  if (!connection_) return nullptr;
  try {
    auto voice = clip.file.extension() == ".ogg" ? MakeStreamedVoice(clip.file) : MakeBufferedVoice(BufferOf(clip));
    // The first Update is what starts the sound.
    voice->Update(settings);
    return voice;
  } catch (const std::runtime_error& failure) {
    // A file that cannot be read or decoded costs only its own sound: the caller gets null, as it
    // does without a device.
    Log::Error("cannot play {}: {}", clip.file.string(), failure.what());
    return nullptr;
  }
}

void OpenAlDevice::SetPaused(bool isPaused) {
  isPaused_ = isPaused;
  // A loopback device is not paused itself; Listen returns silence instead and does not advance
  // the mix.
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
  // Returning here drops the local `connection`, whose destructor closes whatever was opened.
  // `connection_` is set only once the context is current.
  if (!connection->context || !alcMakeContextCurrent(connection->context)) {
    return Log::Warning("there is no sound device that answers, so the game runs silently");
  }
  connection_ = std::move(connection);
  if (isPaused_) SetPaused(true);
}

unsigned OpenAlDevice::BufferOf(const AudioClip& clip) {
  if (const auto found = buffers_.find(clip.file); found != buffers_.end()) return found->second;
  const std::string ogg = ReadWholeFile(clip.file);
  int channels = 0, rate = 0;
  short* samples = nullptr;
  const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(ogg.data()),
                                              static_cast<int>(ogg.size()), &channels, &rate, &samples);
  // Takes ownership before the checks below, so that the samples are freed when one of them
  // throws.
  const std::unique_ptr<short, decltype(&std::free)> owner(samples, std::free);
  if (frames < 0) throw std::runtime_error("it is no Ogg Vorbis");
  if (channels < 1 || channels > 2) throw std::runtime_error("it is not mono or stereo");
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  // OpenAL copies the samples, so they may be freed on return. The size is in bytes: 1000 stereo
  // frames take 2 * 2 * 1000 = 4000.
  alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples,
               static_cast<ALsizei>(sizeof(short) * channels * frames), rate);
  // Stored only after decoding succeeded, so a file that failed is read again at its next start.
  return buffers_[clip.file] = buffer;
}

}  // namespace korva
