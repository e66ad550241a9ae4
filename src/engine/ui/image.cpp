/*
 * Turns an image's settings into one DrawSprite call with an area, a scale and a mode. Simple
 * images may narrow the area to keep their aspect, and filled ones pass on an amount and a
 * direction. The sliced bar goes its own way through DrawBar, which shortens the area itself.
 */
#include "engine/ui/image.h"

#include "engine/graphics/painter.h"
#include "engine/graphics/sprite_layout.h"
#include "engine/scene/object.h"

namespace korva {
namespace {

void DrawBar(Painter& painter, const Image& image) {
  const Sprite& sprite = *image.sprite;
  Rect area = painter.rect();
  const float width = area.Size().x * Clamp01(image.fillAmount);
  if (width <= 0) return;
  image.isFillReversed ? area.min.x = area.max.x - width : area.max.x = area.min.x + width;
  // Too short for both its ends, the bar is a bead that grows, rather than a sliver that sticks out of its track.
  const float tallEnough =
      std::min(image.patternScale, area.Size().y / std::max(sprite.border.y + sprite.border.w, 1.f));
  // With side borders of 10 each, a height of 20 and a scale of 1, the ends need 20. A width of 5
  // then shrinks height and borders to a quarter, a bead of 5 by 5.
  const float ends = (sprite.border.x + sprite.border.z) * tallEnough;
  const float shrink = width < ends ? width / ends : 1;
  area = Rect::Around(area.Center(), area.Size() * Vec2(1, shrink));
  DrawSprite(painter, sprite, area, image.color, {DrawMode::Sliced, Vec2(tallEnough * shrink)});
}

// What falls through to the last line is Radial, as Draw sends SlicedHorizontal to DrawBar before
// it asks.
FillFrom FillFromOf(const Image& image) {
  if (image.fillMethod == Image::FillMethod::Horizontal) return image.isFillReversed ? FillFrom::Right : FillFrom::Left;
  if (image.fillMethod == Image::FillMethod::Vertical) return image.isFillReversed ? FillFrom::Top : FillFrom::Bottom;
  return image.isFillReversed ? FillFrom::CounterClockwise : FillFrom::Clockwise;
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) object()->SetSize(sprite->size);
}

void Image::Draw(Painter& painter) {
  if (!sprite) return;
  Rect area = painter.rect();
  SpriteLayout layout{.scale = Vec2(patternScale)};
  switch (type) {
    case Type::Simple:
      if (preserveAspect) {
        const Vec2 fit = area.Size() / sprite->size;
        // The smaller ratio fits both ways: a 50 by 50 sprite in 200 by 100 has 4 and 2, and
        // becomes 100 by 100.
        area = Rect::Around(area.Center(), sprite->size * std::min(fit.x, fit.y));
      }
      break;
    case Type::Sliced: layout.mode = DrawMode::Sliced; break;
    case Type::Tiled: layout.mode = DrawMode::Tiled; break;
    case Type::Filled:
      if (fillMethod == FillMethod::SlicedHorizontal) return DrawBar(painter, *this);
      layout.fillAmount = Clamp01(fillAmount);
      layout.fillFrom = FillFromOf(*this);
      break;
  }
  DrawSprite(painter, *sprite, area, color, layout);
}

}  // namespace korva
