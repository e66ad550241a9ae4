/*
 * Turns a finished layout into quads of cached glyph pictures. The constructor settles density,
 * extent and corner, which the other methods only read, and Draw then walks the glyphs once per
 * layer through ForEachGlyph. With every outline drawn before the letters, none covers a
 * neighbouring letter. Painter, text and layout are held by reference and must outlive this
 * object.
 */
#include "engine/ui/text_painter.h"

#include "engine/graphics/painter.h"
#include "engine/graphics/sprite_layout.h"
#include "engine/text/glyph_cache.h"

namespace korva {
namespace {

// Small letters are rasterised at this many places within a pixel, or their spacing would be visibly uneven.
constexpr float kSubpixelSteps = 3, kLargestSubpixelSize = 40;
constexpr Vec2 kCaretSize{0.08f, 1};  // In ems.

}  // namespace

// Members initialise in the order of their declaration, so em_ must stay declared before density_,
// and extent_ before corner_. The density is capped so that no glyph is asked for above the
// cache's largest size.
TextPainter::TextPainter(Painter& painter, const Text& text, const TextLayout& layout, float density)
    : painter_(painter),
      text_(text),
      layout_(layout),
      em_(layout.fontSize()),
      outline_(layout.margin()),
      density_(std::min(density, GlyphCache::kLargestSize / em_)),
      extent_(layout.Extent()),
      corner_(painter.rect().At(text.alignment) - extent_ * text.alignment) {
  // Whole pixels help only where the letters' edges run along the pixel grid, so turned text is
  // left where it is.
  const bool isUpright = painter.worldMatrix().x.y == 0;
  if (isUpright && density_ == painter.Density()) corner_ = painter.SnapToPixel(corner_);
}

Vec2 TextPainter::StartOf(std::size_t line) const {
  // Capitals stand in the middle of their line, which is what looks centred on a button.
  const float drop = Typeface::kLineHeight * (line * text_.lineSpacing + 0.5f) + Typeface::kCapHeight / 2;
  // A line of 3 ems with an outline of 0.1 takes 3.2 ems, or 128 at 40 to the em. In an extent of
  // 200 that leaves 72, so centred text starts at 4 + 36 = 40.
  const float spare = extent_.x - (layout_.lines()[line].width + 2 * outline_) * em_;
  return {outline_ * em_ + spare * text_.alignment.x, extent_.y - drop * em_};
}

template <class Visitor>
void TextPainter::ForEachGlyph(Visitor&& visit) const {
  for (std::size_t line = 0; line < layout_.lines().size(); ++line) {
    Vec2 pen = StartOf(line);
    for (const Glyph& glyph : layout_.GlyphsOf(layout_.lines()[line])) {
      visit(glyph, pen + glyph.offset * em_);
      pen.x += glyph.advance * em_;
    }
  }
}

void TextPainter::Draw() {
  // The caret may stand beyond the text's extent, so its size is added.
  if (!painter_.IsVisible({corner_, corner_ + extent_ + kCaretSize * em_})) return;
  const TextStyle& style = text_.style;
  if (outline_ > 0 && style.outlineColor.a > 0) {
    // Letters and outline fade separately. Squaring keeps the ink from showing through them as a smudge.
    const Color color = style.outlineColor * kWhite.WithAlpha(text_.color.a * text_.color.a * painter_.groupAlpha());
    ForEachGlyph([&](const Glyph& glyph, Vec2 pen) { DrawGlyph(glyph, pen, outline_, color); });
  }
  ForEachGlyph([&](const Glyph& glyph, Vec2 pen) {
    DrawGlyph(glyph, pen, Typeface::Weight(glyph.letter.isBold),
              glyph.letter.color.value_or(style.color) * text_.color);
  });
  ForEachGlyph([&](const Glyph& glyph, Vec2 pen) {
    if (glyph.letter.sprite >= 0) DrawInlineSprite(glyph.letter.sprite, pen);
  });
  if (text_.showsCaret) DrawCaret();
}

void TextPainter::DrawGlyph(const Glyph& glyph, Vec2 pen, float growth, Color color) const {
  if (glyph.letter.sprite >= 0 || glyph.letter.code == ' ') return;
  const float size = em_ * density_, steps = size <= kLargestSubpixelSize ? kSubpixelSteps : 1;
  // With three steps, 10.4 becomes 31 / 3 = 10.33: the quad goes to pixel 10 and the remaining
  // 0.33 is rasterised into the picture. Rounding to steps limits how many pictures a glyph needs.
  const float x = std::round(pen.x * density_ * steps) / steps;
  const Vec2 pixel{std::floor(x), std::round(pen.y * density_)};
  const auto picture =
      GlyphCache::Get({glyph.id, size, x - pixel.x, std::min(growth * size, GlyphCache::kLargestGrowth)});
  if (!picture.page) return;
  const Rect area{corner_ + (pixel + picture.area.min) / density_, corner_ + (pixel + picture.area.max) / density_};
  painter_.Quad(picture.page, area, picture.uv, color);
}

void TextPainter::DrawInlineSprite(std::size_t index, Vec2 pen) const {
  // Markup can name a number that has no sprite; its place then stays blank.
  if (index >= text_.inlineSprites.size() || !text_.inlineSprites[index]) return;
  const Sprite& sprite = *text_.inlineSprites[index];
  const Vec2 center = corner_ + pen + Vec2(Typeface::kSpriteSize, Typeface::kCapHeight) * em_ / 2.f;
  // The longer side gets the sprite size, and the shape is kept.
  const Vec2 size = sprite.size * Typeface::kSpriteSize * em_ / std::max(sprite.size.x, sprite.size.y);
  DrawSprite(painter_, sprite, Rect::Around(center, size), kWhite.WithAlpha(text_.color.a));
}

void TextPainter::DrawCaret() const {
  // The offset is to the caret's centre, so half its width stays free after the last letter. This
  // needs a line in the layout even when the text is empty.
  const Vec2 offset{layout_.lines().back().width + kCaretSize.x, Typeface::kCapHeight / 2};
  const Vec2 center = corner_ + StartOf(layout_.lines().size() - 1) + offset * em_;
  painter_.Quad(nullptr, Rect::Around(center, kCaretSize * em_), {}, text_.style.color * text_.color);
}

}  // namespace korva
