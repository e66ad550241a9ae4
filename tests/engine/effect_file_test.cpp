/*
 * Packs WAV files built in memory and expects the very same bytes back, header included. Damaged
 * packs and inputs that are no whole WAV must throw std::runtime_error.
 */
#include "engine/audio/effect_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/compression.h"

namespace korva {
namespace {

// A mono WAV at 44.1 kHz, as the bake writes one.
std::string Wav(const std::vector<std::int16_t>& samples) {
  std::string bytes;
  const auto put = [&](std::uint32_t value, int size) {
    // Lowest byte first, as WAV wants it: 44100, or 0xAC44, is written as 44 AC 00 00.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> 8 * i));
  };
  bytes += "RIFF";
  // The file's length without its first 8 bytes: the header takes 44 in all, and a sample 2.
  put(36 + 2 * samples.size(), 4);
  bytes += "WAVEfmt ";
  for (const auto& [value, size] : {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {44100u, 4}, {88200u, 4}, {2u, 2}, {16u, 2}})
    put(value, size);
  bytes += "data";
  put(2 * samples.size(), 4);
  for (const std::int16_t sample : samples) put(static_cast<std::uint16_t>(sample), 2);
  return bytes;
}

TEST(EffectFile, EverySampleComesBackAndASmoothSoundPacksToLessThanHalf) {
  std::vector<std::int16_t> samples;
  for (int i = 0; i < 44100; ++i) samples.push_back(static_cast<std::int16_t>(20000 * std::sin(i * 0.05)));
  const std::string smooth = Wav(samples);
  // Steps from one end to the other, where the differences wrap around.
  for (int i = 0; i < 1000; ++i) samples.push_back(i % 3 == 0 ? INT16_MIN : i % 3 == 1 ? INT16_MAX : 0);
  // Starts with the smooth second. From INT16_MIN to INT16_MAX is 65535, which wraps to -1 in 16
  // bits.
  const std::string harsh = Wav(samples);

  const std::string packed = EffectFile::Pack(smooth);
  EXPECT_LT(packed.size(), smooth.size() / 2);
  EXPECT_EQ(EffectFile::Unpack(packed), smooth);
  EXPECT_EQ(EffectFile::Unpack(EffectFile::Pack(harsh)), harsh);
  // Without samples there is only the header, and it must survive too.
  EXPECT_EQ(EffectFile::Unpack(EffectFile::Pack(Wav({}))), Wav({}));
}

TEST(EffectFile, AnythingButAWholeFileIsTurnedDown) {
  const std::string wav = Wav({1, 2, 3, 4, 5, 6, 7, 8});
  const std::string packed = EffectFile::Pack(wav);
  // The third one unpacks without trouble, but what comes out isn't a WAV.
  for (const std::string& damaged : {packed.substr(0, packed.size() / 2), std::string("not packed at all"),
                                     Compress("OggS" + wav.substr(4), 3), std::string()}) {
    EXPECT_THROW(EffectFile::Unpack(damaged), std::runtime_error);
  }
  // One byte short of the header, one short of the last sample, and a wrong signature.
  for (const std::string& other : {wav.substr(0, 43), wav.substr(0, wav.size() - 1), "OggS" + wav.substr(4)})
    EXPECT_THROW(EffectFile::Pack(other), std::runtime_error);
}

}  // namespace
}  // namespace korva
