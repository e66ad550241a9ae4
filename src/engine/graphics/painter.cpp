/*
 * Turns shapes in local units into quads in pixels and adds them to the batcher. Begin must come
 * before any drawing, because the other methods read the placement, matrix and clip that it sets.
 * A parallelogram that lies within the clip is written straight into the batch. Other shapes go
 * through a Polygon, which is cut if the object is clipped and then split into quads.
 */
#include "engine/graphics/painter.h"

#include "engine/core/toolchain.h"
#include "engine/graphics/batcher.h"
#include "engine/graphics/polygon.h"

namespace korva {
namespace {

// Half a step of a byte: any alpha below it is stored as 0.
constexpr float kFaintestAlpha = 0.5f / 255;

std::array<std::uint8_t, 4> Premultiplied(Color color, float groupAlpha) {
  // Clamping a channel before it is multiplied keeps its byte from exceeding the alpha byte. Red
  // 0.5 at alpha 0.5 gives 63.75, stored as 64, beside an alpha of 128.
  const float alpha = Clamp01(color.a * groupAlpha) * 255;
  const auto byte = [alpha](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * alpha + 0.5f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

Rect BoundsOf(const std::array<Vertex, 4>& corners) {
  Rect bounds{corners[0].position, corners[0].position};
  for (const Vertex& corner : corners) bounds = bounds.Union({corner.position, corner.position});
  return bounds;
}

}  // namespace

void Painter::Begin(const Placement& placement, MaskInteraction masking) {
  // Only the address is kept, so the placement must outlive the drawing of its object.
  placement_ = &placement;
  masking_ = masking;
  SetWorldMatrix(placement.matrix);
  clip_ = batcher_.area();
  // The clip is in world units, so it skips the object's matrix and stays put if the renderer sets
  // another one later.
  if (placement.isClipped) clip_ = clip_.Intersection(worldToPixels_.Bounds(placement.clip));
}

void Painter::Quad(Texture* texture, const Rect& area, const Rect& uv, Color color) {
  Parallelogram(texture, toPixels_, area, uv, color);
}

void Painter::Picture(const Sprite& sprite, const Affine& place, Color color) {
  const Rect area{sprite.opaque.min - sprite.pivot, sprite.opaque.max - sprite.pivot};
  Parallelogram(sprite.texture.get(), toPixels_ * place, area, sprite.uv, color);
}

// Nearly everything that is drawn comes through here.
void Painter::Parallelogram(Texture* texture, const Affine& toPixels, const Rect& area, const Rect& uv, Color color) {
  const Rect bounds = toPixels.Bounds(area);
  if (color.a * placement_->alpha < kFaintestAlpha || !bounds.Overlaps(clip_)) return;
  if (NeedsClipping(bounds)) {
    auto corners = Polygon::CornersOf(area, uv, color);
    for (Vertex& corner : corners) corner.position = toPixels * corner.position;
    return AddClipped(texture, corners);
  }
  // Each corner from its own coordinates, so that neighbouring quads meet exactly.
  const auto packed = Pack(color);
  DeviceQuad& quad = batcher_.Add(texture, masking_, bounds);
  quad[0] = {toPixels * area.min, uv.min, packed};
  quad[1] = {toPixels * Vec2(area.max.x, area.min.y), {uv.max.x, uv.min.y}, packed};
  quad[2] = {toPixels * area.max, uv.max, packed};
  quad[3] = {toPixels * Vec2(area.min.x, area.max.y), {uv.min.x, uv.max.y}, packed};
}

void Painter::Quad(Texture* texture, const std::array<Vertex, 4>& corners) {
  auto inPixels = corners;
  for (Vertex& corner : inPixels) corner.position = toPixels_ * corner.position;
  if (BoundsOf(inPixels).Overlaps(clip_)) AddClipped(texture, inPixels);
}

// Cutting the shapes, instead of setting a scissor, lets clipped and unclipped things share a batch.
void Painter::AddClipped(Texture* texture, const std::array<Vertex, 4>& cornersInPixels) {
  Polygon polygon(cornersInPixels);
  if (placement_->isClipped) polygon.CutTo(clip_);
  // A shape that was cut away entirely has no corners left and adds no quad.
  polygon.VisitQuads([&](const std::array<Vertex, 4>& corners) {
    ranges::transform(corners, batcher_.Add(texture, masking_, BoundsOf(corners)).begin(), [&](const Vertex& v) {
      return DeviceVertex{v.position, v.uv, Pack(v.color)};
    });
  });
}

std::array<std::uint8_t, 4> Painter::Pack(Color color) {
  // The group alpha is compared too, because the same colour packs differently in another group.
  // The initial alpha of 0 agrees with the zero bytes in packed_.
  if (color != packedColor_ || placement_->alpha != packedAlpha_) {
    packedColor_ = color;
    packedAlpha_ = placement_->alpha;
    packed_ = Premultiplied(color, packedAlpha_);
  }
  return packed_;
}

}  // namespace korva
