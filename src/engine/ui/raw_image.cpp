/*
 * Draws the texture, or else the sprite, both by way of DrawThrough, which takes a texture wrapped
 * as a temporary sprite.
 */
#include "engine/ui/raw_image.h"

#include "engine/graphics/painter.h"
#include "engine/graphics/sprite_layout.h"
#include "engine/scene/object.h"

namespace korva {
namespace {

void DrawThrough(Painter& painter, const Sprite& picture, const Rect& window, Color color) {
  SpriteLayout layout;
  if (window != Rect{{0, 0}, {1, 1}}) {
    // A rectangle 200 wide, showing a window 2 wide of a picture 100 wide, gets scale 200 / (100 *
    // 2) = 1: two copies side by side.
    layout = {DrawMode::Tiled, painter.rect().Size() / (picture.size * window.Size()), window.min};
  }
  DrawSprite(painter, picture, painter.rect(), color, layout);
}

}  // namespace

void RawImage::SetNativeSize() {
  if (texture || sprite) object()->SetSize((texture ? Vec2(texture->size()) : sprite->size) * uvRect.Size());
}

void RawImage::Draw(Painter& painter) {
  // An empty window would have DrawThrough divide by zero.
  if (uvRect.IsEmpty()) return;
  if (texture) {
    const Vec2 size = texture->size();
    DrawThrough(painter, {.size = size, .opaque = {{0, 0}, size}, .uv = kWholeTexture, .texture = texture}, uvRect,
                color);
  } else if (sprite) {
    DrawThrough(painter, *sprite, uvRect, color);
  }
}

}  // namespace korva
