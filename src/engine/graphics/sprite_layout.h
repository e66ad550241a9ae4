// Draws a sprite into a rectangle: stretched, nine-sliced or tiled, whole or in part.
#pragma once

#include "engine/graphics/sprite.h"

namespace korva {

class Painter;

// Sliced keeps the borders and stretches the middle; Tiled repeats the middle, from the lower left corner.
enum class DrawMode : std::uint8_t { Simple, Sliced, Tiled };

// Where a partly filled sprite starts. The round ones sweep from twelve o'clock.
enum class FillFrom : std::uint8_t { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

struct SpriteLayout {
  DrawMode mode = DrawMode::Simple;
  // Local units to a pixel of the borders and tiles. Borders that do not fit shrink, all in the same proportion.
  Vec2 scale{1};
  Vec2 tileOffset{0};  // In tiles; the pattern moves left and down as it grows.
  float fillAmount = 1;
  FillFrom fillFrom = FillFrom::Left;
};

void DrawSprite(Painter& painter, const Sprite& sprite, const Rect& area, Color color, const SpriteLayout& layout = {});

}  // namespace korva
