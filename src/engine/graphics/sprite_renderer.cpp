/*
 * Places a sprite so that its pivot falls on the object's origin, and draws it with the painter's
 * Picture or with DrawSprite, depending on the draw mode.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/painter.h"

namespace korva {

Rect SpriteRenderer::Area(float unitsPerPixel) const {
  if (!sprite) return IsMask() ? Rect::Around({0, 0}, size) : Rect{};
  const Vec2 drawn = drawMode == DrawMode::Simple ? sprite->size * unitsPerPixel : size;
  // The pivot keeps its share of the size: a central one, drawn 2 by 1, puts the corner at (-1,
  // -0.5).
  const Vec2 corner = -sprite->pivot / sprite->size * drawn;
  return {corner, corner + drawn};
}

Rect SpriteRenderer::LocalBounds() { return Flip().Bounds(Area(UnitsPerPixel())); }

void SpriteRenderer::Draw(Painter& painter) {
  const float unit = painter.UnitsPerPixel();
  // Mirrors about the origin, so the pivot stays in place.
  if (flipX || flipY) painter.SetWorldMatrix(painter.worldMatrix() * Flip());
  if (!sprite) {
    if (IsMask()) painter.Quad(nullptr, Area(unit), {}, color);
  } else if (drawMode == DrawMode::Simple) {
    painter.Picture(*sprite, {{unit, 0}, {0, unit}}, color);
  } else {
    DrawSprite(painter, *sprite, Area(unit), color, {.mode = drawMode, .scale = Vec2(unit)});
  }
}

}  // namespace korva
