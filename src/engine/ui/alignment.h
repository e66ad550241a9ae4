// Where content lies in a rectangle, as fractions of the spare room from the lower left corner.
#pragma once

#include "engine/core/math.h"

namespace korva::Align {

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

}  // namespace korva::Align
