/*
 * Fills the rectangle with the material's picture in tiles, or with plain colour when there is
 * none.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/graphics/painter.h"
#include "engine/graphics/sprite_layout.h"

namespace korva {

void MeshRenderer::Draw(Painter& painter) {
  const Material& look = *sharedMaterial;
  if (!look.sprite) return painter.Quad(nullptr, LocalBounds(), {}, color * look.color);
  // A sprite 100 wide, repeated twice across a size of 4, is scaled by 4 / 200 = 0.02.
  const Vec2 scale = size / (look.sprite->size * look.textureScale);
  DrawSprite(painter, *look.sprite, LocalBounds(), color * look.color,
             {.mode = DrawMode::Tiled, .scale = scale, .tileOffset = look.textureOffset});
}

}  // namespace korva
