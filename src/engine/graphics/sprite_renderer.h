// A sprite with its pivot on its object, 100 pixels to a world unit.
#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_layout.h"

namespace korva {

class SpriteRenderer : public Renderer {
 public:
  SpriteRef sprite;
  DrawMode drawMode = DrawMode::Simple;
  Vec2 size{1};  // In local units; only when sliced or tiled.
  bool flipX = false, flipY = false;

  void Draw(Painter& painter) override;
  Rect LocalBounds() override;

 private:
  Rect Area(float unitsPerPixel) const;
  Affine Flip() const { return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}}; }
};

// A sprite that is not seen itself: its shape decides where renderers with a `maskInteraction` show. All the masks
// that a camera sees count together. Without a sprite it is a rectangle of `size`.
class SpriteMask : public SpriteRenderer {
 public:
  SpriteMask() { isMask_ = true; }
};

}  // namespace korva
