// Random numbers that are the same for a seed on every machine, so that a run can be replayed.
#pragma once

#include <cstdint>
#include <iterator>

namespace korva {

class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

  // From `min` up to, but not including, `end`; `min` when the range is empty.
  int Range(int min, int end);
  // From `min` to `max`, both included.
  float Range(float min, float max);

 private:
  std::uint32_t Next();

  std::uint64_t state_;
};

// The game's own stream. What is only for show, such as particles, keeps a stream of its own.
namespace Random {

void Seed(std::uint64_t seed);
int Range(int min, int end);
float Range(float min, float max);

// Throws for an empty list.
template <class List>
auto& Pick(List& list) {
  return list.at(Range(0, static_cast<int>(std::size(list))));
}

}  // namespace Random
}  // namespace korva
