// Where a texture is opaque, so that a quad drawn from there is known to hide what lies under it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace korva {

// As far as what was put into the texture tells: in each row, its runs of opaque texels. What a texture was drawn into
// is not known.
class OpaqueTexels {
 public:
  OpaqueTexels(Vec2i size, bool repeats);

  // `pixels`, in RGBA, are the block of `size` at `topLeft`, top row first.
  void Put(Vec2i topLeft, Vec2i size, const std::uint8_t* pixels);
  void Forget();

  // Whether the texture is opaque wherever it is sampled, filtered, between two corners in texture coordinates.
  bool IsOpaque(Vec2 low, Vec2 high) const;
  // Of the width and height between two corners, the largest share about their middle where it is opaque so, in steps
  // of 1/32: 1 where all of it is, 0 where none of the middle is.
  float OpaqueMiddle(Vec2 low, Vec2 high) const;

 private:
  struct Run {
    int first = 0, end = 0;
  };

  Vec2i size_;
  bool repeats_;
  std::vector<std::vector<Run>> rows_;  // Each in order, none touching another.
};

}  // namespace korva
