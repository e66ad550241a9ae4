// What a renderer draws with. It takes local units and straight colours, and sees to the object's place, the groups'
// alpha, clipping and culling. A null texture is plain white. Textures must live until the frame is drawn.
#pragma once

#include <array>

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace korva {

class Batcher;

struct Vertex {
  Vec2 position{0};
  Vec2 uv{0};
  Color color = kWhite;
};

// What the walk down the hierarchy knows of an object.
struct Placement {
  Affine matrix;  // From local units to the world.
  Rect rect;
  Rect clip;  // In the world; only when `isClipped`.
  float alpha = 1;
  bool isClipped = false, isOnCanvas = false;
};

class Painter {
 public:
  Painter(Batcher& batcher, const Affine& worldToPixels) : batcher_(batcher), worldToPixels_(worldToPixels) {}
  void Begin(const Placement& placement, MaskInteraction masking);

  const Rect& rect() const { return placement_->rect; }
  const Affine& worldMatrix() const { return placement_->matrix; }
  float groupAlpha() const { return placement_->alpha; }
  bool IsOnCanvas() const { return placement_->isOnCanvas; }
  float UnitsPerPixel() const { return IsOnCanvas() ? 1 : 1 / kPixelsPerUnit; }
  // Device pixels to a local unit.
  float Density() const { return std::sqrt(std::abs(toPixels_.Determinant())); }
  // The nearest local point that lies on a corner of the device's pixels.
  Vec2 SnapToPixel(Vec2 point) const { return toPixels_.Inverse() * glm::round(toPixels_ * point); }
  // False when nothing inside the rectangle could show: worth asking before costly work.
  bool IsVisible(const Rect& area) const { return toPixels_.Bounds(area).Overlaps(clip_); }

  // From here on, local units are those that this matrix takes to the world.
  void SetWorldMatrix(const Affine& matrix) { toPixels_ = worldToPixels_ * matrix; }

  // uv.min goes to area.min, and uv.max to area.max.
  void Quad(Texture* texture, const Rect& area, const Rect& uv, Color color);
  // The corners of a convex shape, in order round its edge.
  void Quad(Texture* texture, const std::array<Vertex, 4>& corners);
  // `place` takes the sprite's pixels, counted from its pivot, to local units. For a sprite in a rectangle, see
  // sprite_layout.h.
  void Picture(const Sprite& sprite, const Affine& place, Color color);

 private:
  void Parallelogram(Texture* texture, const Affine& toPixels, const Rect& area, const Rect& uv, Color color);
  void AddClipped(Texture* texture, const std::array<Vertex, 4>& cornersInPixels);
  bool NeedsClipping(const Rect& bounds) const { return placement_->isClipped && clip_.Union(bounds) != clip_; }
  // Premultiplied by the groups' alpha, as a device takes it.
  std::array<std::uint8_t, 4> Pack(Color color);

  Batcher& batcher_;
  Affine worldToPixels_, toPixels_;
  const Placement* placement_ = nullptr;
  Rect clip_;  // In pixels.
  MaskInteraction masking_ = MaskInteraction::None;
  // Most quads share their colour with the one before, so the last colour is kept packed.
  Color packedColor_ = kClear;
  float packedAlpha_ = 0;
  std::array<std::uint8_t, 4> packed_{};
};

}  // namespace korva
