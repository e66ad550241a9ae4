// A page's coverage kept as a grey picture, which is lossy: what comes back nearly clear or nearly solid is taken to be
// so, so that the ground between pictures stays clear and their insides stay whole. The bake keeps a coverage in this
// form only where, so taken, it is exact everywhere but close to an edge.
#pragma once

#include <cstdint>

namespace korva {

inline constexpr int kCoverageSnap = 8;  // Of 255.

constexpr std::uint8_t SnappedCoverage(std::uint8_t decoded) {
  return decoded <= kCoverageSnap ? 0 : decoded >= 255 - kCoverageSnap ? 255 : decoded;
}

}  // namespace korva
