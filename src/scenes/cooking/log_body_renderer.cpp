/*
 * Draws the body as a stack of horizontal bands, each end shifted left by the far end's curve at
 * that height, or as a plain rectangle with inked ends when the far end is inactive.
 */
#include "scenes/cooking/log_body_renderer.h"

#include "engine/graphics/painter.h"
#include "engine/scene/object.h"
#include "scenes/kit/style.h"

namespace korva {
namespace {

constexpr int kBands = 16;
constexpr float kInkWidth = 0.08f;

}  // namespace

void LogBodyRenderer::Draw(Painter& painter) {
  if (!sprite) return;
  const Vec2 half = size / 2.f;
  const bool isRound = farEnd->object()->IsActiveInHierarchy();
  // The bend follows the middle of the end's outline, which hides the edge.
  const Vec2 radii = (farEnd->LocalBounds().Size() - kInkWidth) / 2.f * Vec2(farEnd->object()->localScale);
  const float shownPart = std::min(size.x * kPixelsPerUnit / sprite->size.x, 1.f);

  const auto corner = [&](int band, float end) {
    // Even steps of angle, not height, make the bands thinnest at the top and bottom, where the
    // curve turns fastest.
    const float y = half.y * Affine::Heading(180.f * band / kBands).x;
    // Beyond the ellipse's own height the root would be of a negative number, so the bend stops at
    // 0.
    const float bend = isRound ? radii.x * std::sqrt(std::max(0.f, 1 - y * y / (radii.y * radii.y))) : 0;
    return Vertex{{size.x * end - half.x - bend, y}, sprite->uv.At({shownPart * end, y / size.y + 0.5f}), color};
  };
  for (int i = 0; i < kBands; ++i) {
    painter.Quad(sprite->texture.get(), {corner(i, 0), corner(i + 1, 0), corner(i + 1, 1), corner(i, 1)});
  }
  if (isRound) return;
  for (float x : {-half.x, half.x}) painter.Quad(nullptr, Rect::Around({x, 0}, {kInkWidth, size.y}), {}, style::kInk);
}

}  // namespace korva
