/*
 * Pack and Unpack mirror each other around one layout: the header as it is, then one plane of low
 * bytes and one of high bytes, each with a byte per sample. SamplesIn guards both directions, so
 * Unpack also refuses bytes that decompress well but hold no such WAV. Both loops start from a
 * sample and a change of zero, which they must share for the sums to agree.
 */
#include "engine/audio/effect_file.h"

#include <cstdint>
#include <stdexcept>

#include "engine/core/compression.h"

namespace korva::EffectFile {
namespace {

constexpr std::size_t kHeaderSize = 44;
constexpr std::size_t kLargest = 16 << 20;  // Over three minutes of sound, far beyond any effect.
constexpr int kCompression = 19;

std::uint16_t Pair(std::string_view bytes, std::size_t low, std::size_t high) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[low]) | static_cast<std::uint8_t>(bytes[high])
                                                                                << 8);
}

std::size_t SamplesIn(std::string_view wav) {
  // The size comes first: it keeps the subtraction from wrapping below zero and substr from
  // throwing its own exception.
  if (wav.size() < kHeaderSize || (wav.size() - kHeaderSize) % 2 != 0 || !wav.starts_with("RIFF") ||
      wav.substr(36, 4) != "data") {
    throw std::runtime_error("it is no WAV of 16-bit samples");
  }
  return (wav.size() - kHeaderSize) / 2;
}

}  // namespace

// Sums wrap around at 16 bits, both ways, so that every sample comes back exactly.
std::string Pack(std::string_view wav) {
  const std::size_t count = SamplesIn(wav);
  std::string planes(wav.substr(0, kHeaderSize));
  planes.resize(wav.size());
  char* const low = planes.data() + kHeaderSize;
  char* const high = low + count;
  std::uint16_t before = 0, change = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint16_t sample = Pair(wav, kHeaderSize + 2 * i, kHeaderSize + 2 * i + 1);
    // Samples 100, 110, 125 change by 100, 10, 15, so 100, 65446 (-90 in 16 bits) and 5 are
    // stored.
    const auto newChange = static_cast<std::uint16_t>(sample - before);
    const auto difference = static_cast<std::uint16_t>(newChange - change);
    low[i] = static_cast<char>(difference & 0xff);
    high[i] = static_cast<char>(difference >> 8);
    before = sample;
    change = newChange;
  }
  return Compress(planes, kCompression);
}

std::string Unpack(std::string_view packed) {
  std::string wav = Decompress(packed, kLargest);
  const std::size_t count = SamplesIn(wav);
  // A copy, because the loop writes samples into wav over planes that it has yet to read.
  const std::string planes = wav.substr(kHeaderSize);
  std::uint16_t sample = 0, change = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // The stored 100, 65446, 5 add up to changes 100, 10, 15, and these to samples 100, 110, 125.
    change += Pair(planes, i, count + i);
    sample += change;
    wav[kHeaderSize + 2 * i] = static_cast<char>(sample & 0xff);
    wav[kHeaderSize + 2 * i + 1] = static_cast<char>(sample >> 8);
  }
  return wav;
}

}  // namespace korva::EffectFile
