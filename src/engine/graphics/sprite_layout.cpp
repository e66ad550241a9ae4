/*
 * Cuts a rectangle into pieces that each show part of a sprite, and sends them to the painter.
 * DrawSprite settles the scale of the borders, then has one AxisLayout list the spans of the rows
 * and another those of the columns; each pair of spans is a piece. A full sprite's pieces go out
 * as they are. Otherwise DrawFilledPart cuts each against the whole rectangle, so that together
 * they show one continuous edge.
 */
#include "engine/graphics/sprite_layout.h"

#include "engine/graphics/polygon.h"

namespace korva {
namespace {

// Beyond this many along one axis, tiles are too small to see and the middle is stretched.
constexpr float kMostTiles = 512;

// A stretch of the rectangle along one axis, and the texture coordinates that it shows.
struct Span {
  float from, to, uvFrom, uvTo;
};

// Lays one axis of a sprite along one axis of a rectangle.
struct AxisLayout {
  const Sprite& sprite;
  int axis;
  float from, to;
  float lowBorder, highBorder;  // In the sprite's pixels.
  float scale;
  bool isTiled;
  float tileOffset;

  template <class Visitor>
  void VisitSpans(Visitor visit) const {
    // Shows the pixels from `first` to `last`, less what the atlas has trimmed away.
    const auto show = [&](float start, float end, float first, float last) {
      const float low = sprite.opaque.min[axis], high = sprite.opaque.max[axis];
      // Trimmed pixels leave a gap and do not stretch the rest: if 10 to 90 of 100 pixels are
      // opaque and they are laid over 0 to 200, the span runs from 20 to 180.
      const float keptFirst = std::max(first, low), keptLast = std::min(last, high);
      if (end <= start || keptLast < keptFirst || high <= low) return;
      const auto uvAt = [&](float pixel) {
        return Lerp(sprite.uv.min[axis], sprite.uv.max[axis], (pixel - low) / (high - low));
      };
      const auto placeOf = [&](float pixel) { return Lerp(start, end, (pixel - first) / (last - first)); };
      // With no pixels in between, placeOf would divide by zero, so a single texture coordinate is
      // stretched.
      if (first == last) return visit(Span{start, end, uvAt(first), uvAt(first)});  // Borders that meet.
      if (keptFirst < keptLast) visit(Span{placeOf(keptFirst), placeOf(keptLast), uvAt(keptFirst), uvAt(keptLast)});
    };

    const float size = sprite.size[axis], first = lowBorder, last = std::max(first, size - highBorder);
    const float start = from + lowBorder * scale, end = std::max(start, to - highBorder * scale);
    const float tile = (last - first) * scale;
    show(from, start, 0, first);
    // Also false for a tile of no length, with which the loop would never end.
    if (isTiled && tile * kMostTiles > end - start) {
      // At or before `start`, so the first tile may be cut. With tiles of 40 and an offset of 0.25
      // it begins 10 before `start` and shows its last 30.
      const float origin = start - glm::fract(tileOffset) * tile;
      for (int i = 0; origin + i * tile < end; ++i) {
        const float left = origin + i * tile, a = std::max(left, start), b = std::min(origin + (i + 1) * tile, end);
        show(a, b, first + (a - left) / scale, first + (b - left) / scale);
      }
    } else {
      show(start, end, first, last);
    }
    if (highBorder > 0) show(end, to, last, size);
  }
};

void DrawFilledPart(Painter& painter, Texture* texture, Polygon piece, const Rect& area, const SpriteLayout& layout) {
  const auto draw = [&](const Polygon& part) {
    part.VisitQuads([&](auto corners) { painter.Quad(texture, corners); });
  };
  const float amount = layout.fillAmount;
  switch (layout.fillFrom) {
    // The direction given to Cut points to the side that is kept.
    case FillFrom::Left: piece.Cut(area.At(Vec2(amount)), {-1, 0}); break;
    case FillFrom::Bottom: piece.Cut(area.At(Vec2(amount)), {0, -1}); break;
    case FillFrom::Right: piece.Cut(area.At(Vec2(1 - amount)), {1, 0}); break;
    case FillFrom::Top: piece.Cut(area.At(Vec2(1 - amount)), {0, 1}); break;
    case FillFrom::Clockwise:
    case FillFrom::CounterClockwise: {
      // A sweep is convex only up to half a turn, so the first half may be drawn apart.
      const float side = layout.fillFrom == FillFrom::Clockwise ? 1 : -1;
      if (amount > 0.5f) {
        Polygon firstHalf = piece;
        firstHalf.Cut(area.Center(), {side, 0});
        draw(firstHalf);
      }
      piece.Cut(area.Center(), {amount > 0.5f ? -side : side, 0});
      // Dividing by the size measures the angle as if the area were square: an eighth of a turn
      // clockwise ends in the top right corner, whatever the proportions.
      piece.Cut(area.Center(), Affine::Heading(360 * amount) * Vec2(-side, 1) / area.Size());
    }
  }
  draw(piece);
}

}  // namespace

void DrawSprite(Painter& painter, const Sprite& sprite, const Rect& area, Color color, const SpriteLayout& layout) {
  if (area.IsEmpty() || layout.fillAmount <= 0 || color.a <= 0 || !painter.IsVisible(area)) return;

  const Vec4 border = layout.mode == DrawMode::Simple ? Vec4(0) : sprite.border;
  const Vec2 borders = Vec2(border.x + border.z, border.y + border.w) * layout.scale;
  // 1 where the borders fit, else the share of them that does: borders of 30 and 30 in a width of
  // 40 give 2/3, so each takes 20 and the middle vanishes. The lesser of the two axes scales both,
  // which keeps the corners in shape.
  const Vec2 room = area.Size() / glm::max(borders, area.Size());
  const Vec2 scale = layout.scale * std::min(room.x, room.y);
  const auto along = [&](int axis) {
    return AxisLayout{sprite,
                      axis,
                      area.min[axis],
                      area.max[axis],
                      border[axis],
                      border[axis + 2],
                      scale[axis],
                      layout.mode == DrawMode::Tiled,
                      layout.tileOffset[axis]};
  };

  const AxisLayout columns = along(0);
  along(1).VisitSpans([&](const Span& y) {
    columns.VisitSpans([&](const Span& x) {
      const Rect piece{{x.from, y.from}, {x.to, y.to}}, uv{{x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}};
      if (layout.fillAmount >= 1) return painter.Quad(sprite.texture.get(), piece, uv, color);
      DrawFilledPart(painter, sprite.texture.get(), Polygon(piece, uv, color), area, layout);
    });
  });
}

}  // namespace korva
