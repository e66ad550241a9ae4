#include "engine/text/outline_raster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <utility>

namespace korva {
namespace {

constexpr float kSubpixels = 64;    // FreeType's units to a pixel.
constexpr float kFlatness = 0.05f;  // Pixels by which a chord may miss its curve.

Vec2 ToPixels(const FT_Vector* point) { return Vec2(point->x, point->y) / kSubpixels; }

// The distance from each pixel's centre to the outline, as far as `reach`. Its rows go upwards.
class DistanceField {
 public:
  DistanceField(FT_Outline& outline, Vec2i size, float reach)
      : size_(size), reach_(reach), squares_(size.x * size.y, reach * reach) {
    using Point = const FT_Vector*;
    const FT_Outline_Funcs steps{
        [](Point to, void* self) {
          Of(self).before_ = Vec2(0);
          return Of(self).pen_ = ToPixels(to), 0;
        },
        [](Point to, void* self) { return Of(self).LineTo(ToPixels(to)), 0; },
        [](Point control, Point to, void* self) {
          const Vec2 pull = ToPixels(control) * 2.f;
          return Of(self).CurveTo((Of(self).pen_ + pull) / 3.f, (ToPixels(to) + pull) / 3.f, ToPixels(to)), 0;
        },
        [](Point a, Point b, Point to, void* self) {
          return Of(self).CurveTo(ToPixels(a), ToPixels(b), ToPixels(to)), 0;
        }};
    FT_Outline_Decompose(&outline, &steps, this);
  }

  float At(int x, int y) const { return std::sqrt(squares_[y * size_.x + x]); }
  // Whether no part of the outline is within reach of the pixel.
  bool IsOutOfReach(int x, int y) const { return squares_[y * size_.x + x] >= reach_ * reach_; }

 private:
  static DistanceField& Of(void* self) { return *static_cast<DistanceField*>(self); }

  // Of the pixels within reach, a segment measures those whose nearest point of the outline may lie on it: those
  // beside it, and those beyond its start that the segment before it, which ends there, leaves. The others are
  // nearer to another segment, or as near to the corner that they share, which that segment measures.
  void LineTo(Vec2 to) {
    const Vec2 from = std::exchange(pen_, to), along = to - from;
    const Vec2 before = std::exchange(before_, along);
    const Vec2 projector = along / std::max(glm::dot(along, along), 1e-9f);
    const Vec2i first = glm::max(Vec2i(glm::min(from, to) - reach_), 0);
    const Vec2i last = glm::min(Vec2i(glm::max(from, to) + reach_), size_ - 1);
    for (int y = first.y; y <= last.y; ++y) {
      const Span span = Measured(along, before, y + 0.5f - from.y);
      // A column either side, for what rounding puts just outside.
      const int end = std::min(last.x, static_cast<int>(std::floor(from.x + span.high)) + 1);
      for (int x = std::max(first.x, static_cast<int>(std::floor(from.x + span.low)) - 1); x <= end; ++x) {
        const Vec2 point = Vec2(x, y) + 0.5f - from, away = point - along * Clamp01(glm::dot(point, projector));
        float& square = squares_[y * size_.x + x];
        square = std::min(square, glm::dot(away, away));
      }
    }
  }

  // Of a row, the x from the segment's start of the pixel centres; empty when low > high.
  struct Span {
    static constexpr float kAll = 1e6f;
    float low = -kAll, high = kAll;

    static Span None() { return {kAll, -kAll}; }
    bool IsEmpty() const { return low > high; }
    // Where slope * x + offset lies within [least, most].
    void Keep(float slope, float offset, float least, float most) {
      if (slope == 0) {
        if (offset < least || offset > most) low = kAll;
        return;
      }
      const float a = (least - offset) / slope, b = (most - offset) / slope;
      low = std::max(low, std::min(a, b));
      high = std::min(high, std::max(a, b));
    }
    void Join(const Span& other) {
      if (other.IsEmpty()) return;
      low = IsEmpty() ? other.low : std::min(low, other.low);
      high = IsEmpty() ? other.high : std::max(high, other.high);
    }
  };

  // `rise` is the row's height above the segment's start; `before` is the segment that ends there, or none.
  Span Measured(Vec2 along, Vec2 before, float rise) const {
    const float squared = glm::dot(along, along);
    if (squared == 0) return Span::None();  // A point, which the segments either side measure.
    Span beside;                            // Whose projection falls on the segment, within reach of it.
    const float width = reach_ * std::sqrt(squared);
    beside.Keep(along.x, along.y * rise, 0, squared);
    beside.Keep(-along.y, along.x * rise, -width, width);
    Span corner = Span::None();  // Behind the start, and beyond the end of the segment before it.
    if (std::abs(rise) < reach_) {
      const float half = std::sqrt(reach_ * reach_ - rise * rise);
      corner = {-half, half};
      corner.Keep(along.x, along.y * rise, -Span::kAll, 0);
      if (before != Vec2(0)) corner.Keep(before.x, before.y * rise, 0, Span::kAll);
    }
    beside.Join(corner);
    return beside;
  }

  void CurveTo(Vec2 a, Vec2 b, Vec2 to) {
    const Vec2 from = pen_;
    const float bend = std::max(glm::length(from - 2.f * a + b), glm::length(a - 2.f * b + to));
    const int chords = 1 + static_cast<int>(std::sqrt(0.75f * bend / kFlatness));
    for (int i = 1; i <= chords; ++i) {
      const float t = static_cast<float>(i) / chords, u = 1 - t;
      LineTo(u * u * u * from + 3 * u * t * (u * a + t * b) + t * t * t * to);
    }
  }

  Vec2i size_;
  float reach_;
  std::vector<float> squares_;
  Vec2 pen_{0};
  Vec2 before_{0};  // The last segment, since the contour began.
};

}  // namespace

GlyphImage RasterizeOutline(FT_GlyphSlotRec_& slot, float scale, float shift, float growth) {
  FT_Outline& outline = slot.outline;
  for (FT_Vector& point : std::span(outline.points, outline.n_points)) {
    point = {std::lround((point.x * scale + shift) * kSubpixels), std::lround(point.y * scale * kSubpixels)};
  }
  FT_BBox box;
  FT_Outline_Get_CBox(&outline, &box);
  GlyphImage image;
  image.corner = glm::floor(Vec2(box.xMin, box.yMin) / kSubpixels - growth);
  image.size = Vec2i(glm::ceil(Vec2(box.xMax, box.yMax) / kSubpixels + growth)) - image.corner;
  image.coverage.resize(image.size.x * image.size.y);
  FT_Outline_Translate(&outline, -image.corner.x * kSubpixels, -image.corner.y * kSubpixels);

  FT_Bitmap target{};
  target.rows = image.size.y;
  target.pitch = target.width = image.size.x;
  target.buffer = image.coverage.data();
  target.num_grays = 256;
  target.pixel_mode = FT_PIXEL_MODE_GRAY;
  FT_Outline_Get_Bitmap(slot.library, &outline, &target);

  const DistanceField distances(outline, image.size, growth + 0.5f);
  for (int y = 0; y < image.size.y; ++y) {
    for (int x = 0; x < image.size.x; ++x) {
      std::uint8_t& coverage = image.coverage[(image.size.y - 1 - y) * image.size.x + x];
      if (coverage < 128 && distances.IsOutOfReach(x, y)) continue;  // It would gain nothing.
      const float outside = coverage < 128 ? distances.At(x, y) : -distances.At(x, y);
      coverage = std::max<int>(coverage, std::lround(255 * Clamp01(growth + 0.5f - outside)));
    }
  }
  return image;
}

}  // namespace korva
