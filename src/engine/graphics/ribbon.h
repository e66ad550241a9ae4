// Draws a band along a row of points: the shape of lines and trails.
#pragma once

#include <span>

#include "engine/graphics/sprite.h"

namespace korva {

class Painter;

struct RibbonPoint {
  Vec2 position{0};
  float width = 0;
  Color color = kWhite;
  float u = 0;  // How far along the picture; it repeats at every whole number.
};

// Without a sprite the band is plain, with smoothed edges. Neighbouring points must differ.
void DrawRibbon(Painter& painter, std::span<const RibbonPoint> points, const Sprite* sprite);

}  // namespace korva
