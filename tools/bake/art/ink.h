// The outline that every picture inherits.
#pragma once

#include <cstdint>

namespace korva {

inline constexpr uint32_t kInkColor = 0x5B3A3A;
inline constexpr int kInkWidth = 8;

}  // namespace korva
