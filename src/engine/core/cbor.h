// Plain data as CBOR bytes, and back.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/json.h"

namespace korva::Cbor {

// Lists and objects may lie this deep within each other.
inline constexpr int kDeepestNesting = 64;

// Throws std::invalid_argument for data that is nested deeper.
std::vector<std::uint8_t> Write(const Json& data);
// Safe on any bytes. Throws std::invalid_argument unless they are one whole value without tags or open-ended lengths.
Json Read(std::span<const std::uint8_t> bytes);

}  // namespace korva::Cbor
