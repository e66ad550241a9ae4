#include "bake/sound/sound_files.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <stb_vorbis.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "bake/sound/workshop.h"

namespace korva {
namespace {

// About 40 kbit/s: the tunes are a loop of soft instruments in a hall, which keep their sound at this rate on a phone's
// speaker, and a phone downloads a third of a megabyte of each rather than 1.3 MB at quality 5.
constexpr char kTuneQuality[] = "-1";
// About 70 kbit/s for one channel: a bite's crack keeps its edge, and the effects take a third of their packed samples.
constexpr char kEffectQuality[] = "2";

std::string Vorbis(std::span<const Signal> channels, const char* quality);

std::string Wav(std::span<const Signal> channels) {
  std::string bytes;
  const auto put = [&](size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> 8 * i));
  };
  constexpr size_t kHeaderAfterSize = 36, kFormatSize = 16, kPcm = 1, kBits = 16;
  const size_t frameSize = channels.size() * kBits / 8, dataSize = channels[0].size() * frameSize;
  bytes += "RIFF";
  put(kHeaderAfterSize + dataSize, 4);
  bytes += "WAVEfmt ";
  put(kFormatSize, 4);
  put(kPcm, 2);
  put(channels.size(), 2);
  put(kSampleRate, 4);
  put(kSampleRate * frameSize, 4);
  put(frameSize, 2);
  put(kBits, 2);
  bytes += "data";
  put(dataSize, 4);
  for (size_t i = 0; i < channels[0].size(); ++i) {
    for (const Signal& channel : channels)
      put(static_cast<size_t>(std::lround(std::clamp(channel[i], -1.0f, 1.0f) * INT16_MAX)), 2);
  }
  return bytes;
}

std::string Vorbis(std::span<const Signal> channels, const char* quality) {
  const Workshop shop;
  WriteBytes(shop / "sound.wav", Wav(channels));
  shop.Run({"oggenc", "--quiet", "--serial", "1", "--quality", quality, "sound.wav"});
  return ReadBytes(shop / "sound.ogg");
}

}  // namespace

Stereo FromRawFloats(std::string_view interleaved) {
  Stereo stereo;
  for (float frame[2]; interleaved.size() >= sizeof frame; interleaved.remove_prefix(sizeof frame)) {
    std::memcpy(frame, interleaved.data(), sizeof frame);
    stereo[0].push_back(frame[0]);
    stereo[1].push_back(frame[1]);
  }
  return stereo;
}

std::string EncodeOgg(const Stereo& stereo) { return Vorbis(stereo, kTuneQuality); }

std::string EncodeEffect(const Signal& mono) { return Vorbis({&mono, 1}, kEffectQuality); }

std::vector<Signal> DecodeOgg(std::string_view bytes) {
  int channels = 0, rate = 0;
  short* samples = nullptr;
  const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                              static_cast<int>(bytes.size()), &channels, &rate, &samples);
  const std::unique_ptr<short, decltype(&std::free)> owned(samples, std::free);
  if (frames < 0 || channels < 1 || rate != kSampleRate) throw std::runtime_error("the sound does not decode as made");
  std::vector<Signal> decoded(channels);
  for (int i = 0; i < frames; ++i) {
    for (int channel = 0; channel < channels; ++channel)
      decoded[channel].push_back(samples[channels * i + channel] / 32768.0f);
  }
  return decoded;
}

}  // namespace korva
