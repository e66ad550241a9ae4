/*
 * Builds a ribbon through the points, gives it widths, colours and texture coordinates, and hands
 * it to the painter.
 */
#include "engine/graphics/line_renderer.h"

#include "engine/graphics/painter.h"

namespace korva {

void LineRenderer::Draw(Painter& painter) {
  ribbon_.clear();
  ribbon_.reserve(positions.size());
  for (const Vec3& position : positions) ExtendRibbon(ribbon_, position);
  if (ribbon_.size() < 2) return;

  const Material& look = *sharedMaterial;
  const Color tint = color * look.color;
  TaperRibbon(ribbon_, {startWidth, endWidth}, startColor * tint, endColor * tint);
  const float repeatsPerUnit = look.textureScale.x / (tilesTexture ? 1 : ribbon_.back().u);
  for (RibbonPoint& point : ribbon_) point.u = point.u * repeatsPerUnit + glm::fract(look.textureOffset.x);
  // These points are in the world already, so the object's matrix must not move them again.
  if (useWorldSpace) painter.SetWorldMatrix({});
  DrawRibbon(painter, ribbon_, look.sprite.get());
}

}  // namespace korva
