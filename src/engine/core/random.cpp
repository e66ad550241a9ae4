/*
 * One 64-bit state advances with each number drawn, and the game's stream returns to seed 0 when
 * the run's statics are reset.
 */
#include "engine/core/random.h"

#include "engine/core/math.h"
#include "engine/core/per_run.h"

namespace korva {
namespace {

PerRun<RandomStream> gameStream;

}  // namespace

// SplitMix64.
std::uint32_t RandomStream::Next() {
  std::uint64_t z = state_ += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return (z ^ z >> 31) >> 32;
}

int RandomStream::Range(int min, int end) {
  if (end <= min) return min;
  // Widened first, because the distance between two ints can overflow an int.
  const std::uint64_t span = std::int64_t{end} - min;
  // Scales 32 random bits to the span without a division: for Range(0, 6), a draw of 0x80000000
  // gives 3.
  return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

// The 24 bits left fit a float exactly, and dividing by their largest value reaches both 0 and 1.
float RandomStream::Range(float min, float max) { return Lerp(min, max, (Next() >> 8) / float{0xFFFFFF}); }

void Random::Seed(std::uint64_t seed) { gameStream = RandomStream(seed); }
int Random::Range(int min, int end) { return gameStream->Range(min, end); }
float Random::Range(float min, float max) { return gameStream->Range(min, max); }

}  // namespace korva
