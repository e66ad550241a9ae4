// What the engine needs of a graphics API: textures, and textured quads blended with premultiplied alpha.
// Sorting, batching and clipping are done before anything gets here.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/graphics/renderer.h"
#include "engine/graphics/texture.h"

namespace korva {

struct DeviceVertex {
  Vec2 position;  // Pixels from the lower left corner of the viewport.
  Vec2 uv;
  std::array<std::uint8_t, 4> color;  // Premultiplied RGBA.
};

// The corners in order round the edge. A triangle repeats its last one.
using DeviceQuad = std::array<DeviceVertex, 4>;

struct DrawCall {
  TextureId texture;
  MaskInteraction masking;
  int firstQuad, quadCount;
};

struct RenderPass {
  TextureId target = TextureId::None;  // None is the window.
  Rect viewport;                       // In whole pixels from the lower left corner.
  TextureId mask = TextureId::None;    // Covers the viewport; its alpha says how far a pixel is inside the masks.
  std::span<const DeviceQuad> quads;
  std::span<const DrawCall> calls;
};

class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;

  // Without `pixels` the content is undefined.
  virtual TextureId CreateTexture(Vec2i size, const std::uint8_t* pixels, bool repeats) = 0;
  virtual void UpdateTexture(TextureId texture, Vec2i topLeft, const Bitmap& block) = 0;
  virtual void DeleteTexture(TextureId texture) = 0;

  // Fills the target, or an area of it, with a premultiplied colour.
  virtual void Clear(TextureId target, Vec4 color, std::optional<Rect> area = {}) = 0;
  virtual void Draw(const RenderPass& pass) = 0;
  // The window's picture of this frame is complete. A device may hold back what it was given for the window until
  // then, and must draw it by the time this returns.
  virtual void FinishFrame() {}
  virtual Bitmap ReadPixels(TextureId target, Vec2i size) = 0;
  // Called once the first picture is shown: readies what would otherwise make a later frame wait at its first use.
  virtual void Prepare() {}
};

}  // namespace korva
