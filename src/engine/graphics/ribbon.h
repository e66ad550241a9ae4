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

// Appends a point, unless it is the last one again. Its `u` is the distance from the first.
void ExtendRibbon(std::vector<RibbonPoint>& points, Vec2 position);
// Grades the width (from x to y) and the colour along points that were made so.
void TaperRibbon(std::span<RibbonPoint> points, Vec2 widths, Color first, Color last);

// Without a sprite the band is plain, with smoothed edges. Neighbouring points must differ.
void DrawRibbon(Painter& painter, std::span<const RibbonPoint> points, const Sprite* sprite);

}  // namespace korva
