// The 32 layers that an object can be on. A camera sees a set of them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korva {

using LayerMask = std::uint32_t;

namespace Layers {

inline constexpr int kCount = 32;
inline constexpr int kDefault = 0, kUI = 5;  // "Default" and "UI"; the others are the game's to name.
inline constexpr int kNone = -1;
inline constexpr LayerMask kAll = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) { return layer >= 0 && layer < kCount ? LayerMask{1} << layer : 0; }

void SetName(int layer, std::string name);
// kNone when no layer has the name.
int Find(std::string_view name);

}  // namespace Layers
}  // namespace korva
