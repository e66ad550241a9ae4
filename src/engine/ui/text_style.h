// How a text looks. There is one typeface, so a style is what a "font" is to the game.
#pragma once

#include "engine/core/math.h"

namespace korva {

struct TextStyle {
  float size = 40;  // Pixels to the em.
  Color color = kWhite;
  Color outlineColor = kClear;
  float outlineWidth = 0;  // How far the outline reaches beyond the letters. It shrinks with them.
  bool bold = false;

  constexpr TextStyle WithSize(float newSize) const {
    return {newSize, color, outlineColor, outlineWidth * newSize / size, bold};
  }
  constexpr TextStyle WithColor(Color newColor) const { return {size, newColor, outlineColor, outlineWidth, bold}; }
  bool operator==(const TextStyle&) const = default;
};

}  // namespace korva
