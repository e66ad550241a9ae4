// Sound through OpenAL. Effects are decoded once and kept; music is streamed. With no sound card it plays nothing.
// There is one at a time, and it outlives its voices.
#pragma once

#include <map>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/math.h"

namespace korva {

class OpenAlDevice : public AudioDevice {
 public:
  enum class Output { Speakers, Loopback };
  static constexpr int kLoopbackRate = 44100;

  // The output is opened for the first sound, which keeps a slow sound server out of start-up.
  explicit OpenAlDevice(Output output = Output::Speakers) : output_(output) {}
  ~OpenAlDevice() override;

  std::unique_ptr<Voice> Start(const AudioClip& clip, const Voice::Settings& settings) override;
  void SetPaused(bool isPaused) override;

  // Of a loopback device: mixes the next so many stereo frames.
  std::vector<Vec2> Listen(int frames);

 private:
  struct Connection;

  void Connect();
  unsigned BufferOf(const AudioClip& clip);

  Output output_;
  bool hasTriedToConnect_ = false, isPaused_ = false;
  std::shared_ptr<Connection> connection_;
  std::map<std::filesystem::path, unsigned> buffers_;
};

}  // namespace korva
