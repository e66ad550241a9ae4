#include "platform/openal_voices.h"

#include <AL/al.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace korva {
namespace {

class Source {
 public:
  Source() { alGenSources(1, &id_); }
  Source(const Source&) = delete;
  ~Source() { alDeleteSources(1, &id_); }

  ALuint id() const { return id_; }
  ALint Get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(id_, property, &value);
    return value;
  }

  // Returns whether the settings are new.
  bool Apply(const Voice::Settings& settings) {
    if (applied_ == settings) return false;
    applied_ = settings;
    alSourcef(id_, AL_GAIN, settings.volume);
    alSourcef(id_, AL_PITCH, settings.pitch);
    if (settings.isPaused) alSourcePause(id_);
    return true;
  }

 private:
  ALuint id_ = 0;
  std::optional<Voice::Settings> applied_;
};

class BufferedVoice : public Voice {
 public:
  explicit BufferedVoice(ALuint buffer) { alSourcei(source_.id(), AL_BUFFER, buffer); }

  void Update(const Settings& settings) override {
    if (!source_.Apply(settings)) return;
    alSourcei(source_.id(), AL_LOOPING, settings.loop);
    const ALint state = source_.Get(AL_SOURCE_STATE);
    if (!settings.isPaused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source_.id());
  }

 private:
  Source source_;
};

class StreamedVoice : public Voice {
 public:
  explicit StreamedVoice(const std::filesystem::path& file)
      : decoder_(stb_vorbis_open_filename(file.c_str(), nullptr, nullptr), stb_vorbis_close) {
    if (!decoder_) throw std::runtime_error("it is missing or not Ogg Vorbis");
    rate_ = stb_vorbis_get_info(decoder_.get()).sample_rate;
  }
  // The queue is let go of first: not every OpenAL deletes buffers that a source still holds.
  ~StreamedVoice() override {
    alSourceStop(source_.id());
    alSourcei(source_.id(), AL_BUFFER, 0);
  }

  void Update(const Settings& settings) override {
    source_.Apply(settings);
    const ALint played = source_.Get(AL_BUFFERS_PROCESSED);
    if (played > 0) {
      // The oldest queued are at the end: they join the idle ones, and the rest of the queue moves up behind them.
      std::array<ALuint, kBlocks> done{};
      alSourceUnqueueBuffers(source_.id(), played, done.data());
      std::rotate(buffers_.ids.begin() + idle_, buffers_.ids.end() - played, buffers_.ids.end());
    }
    // What was played is refilled at once, the rest of an empty queue a few blocks a frame: decoding most of a second
    // in the frame that starts the music would make that frame late.
    idle_ += played;
    for (int fills = std::max(played, kBlocksAFrame);
         fills > 0 && idle_ > 0 && Fill(buffers_.ids[idle_ - 1], settings.loop); --fills, --idle_) {
      alSourceQueueBuffers(source_.id(), 1, &buffers_.ids[idle_ - 1]);
    }
    // This also starts it again after a frame so long that it ran dry.
    if (!settings.isPaused && idle_ < kBlocks && source_.Get(AL_SOURCE_STATE) != AL_PLAYING) alSourcePlay(source_.id());
  }

 private:
  // Most of a second ahead, in blocks that cost a frame a fraction of a millisecond.
  static constexpr int kBlocks = 16, kBlockFrames = 2048, kChannels = 2;
  // Filled in a frame at most, beyond those just played: about 0.2 s ahead, more than a usual frame plays.
  static constexpr int kBlocksAFrame = 4;

  struct Buffers {
    Buffers() { alGenBuffers(kBlocks, ids.data()); }
    ~Buffers() { alDeleteBuffers(kBlocks, ids.data()); }
    std::array<ALuint, kBlocks> ids{};
  };

  bool Fill(ALuint buffer, bool loop) {
    std::array<short, kBlockFrames * kChannels> samples;
    const auto decode = [&] {
      return stb_vorbis_get_samples_short_interleaved(decoder_.get(), kChannels, samples.data(), samples.size());
    };
    int frames = decode();
    if (frames == 0 && loop && stb_vorbis_seek_start(decoder_.get())) frames = decode();
    if (frames > 0) alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), frames * kChannels * sizeof(short), rate_);
    return frames > 0;
  }

  std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder_;
  int rate_ = 0;
  Buffers buffers_;  // The first `idle_` are not queued.
  int idle_ = kBlocks;
  Source source_;  // Last, because buffers can't be deleted while a source holds them.
};

}  // namespace

std::unique_ptr<Voice> MakeBufferedVoice(unsigned buffer) { return std::make_unique<BufferedVoice>(buffer); }

std::unique_ptr<Voice> MakeStreamedVoice(const std::filesystem::path& file) {
  return std::make_unique<StreamedVoice>(file);
}

}  // namespace korva
