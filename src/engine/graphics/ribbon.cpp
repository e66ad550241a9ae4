/*
 * Turns a row of points into a band of quads. DrawRibbon makes one cut across the band at each
 * point and gives each pair of neighbouring cuts to DrawPlain or DrawPictured, so that segments
 * share their cuts and join without gaps. A caller can build the row with ExtendRibbon and then
 * grade it with TaperRibbon, which relies on `u` still growing with the distance.
 */
#include "engine/graphics/ribbon.h"

#include "engine/graphics/painter.h"

namespace korva {
namespace {

constexpr float kLongestMitre = 2;    // Times the width.
constexpr float kMostRepeats = 2048;  // In one segment.

// A cut across the band.
struct Rung {
  Vec2 center, across;  // `across` reaches from the right edge to the left.
  Vec4 color;

  Rung Towards(const Rung& other, float t) const {
    return {Lerp(center, other.center, t), Lerp(across, other.across, t), Lerp(color, other.color, t)};
  }
  Vertex At(float fraction, Vec2 uv = {0, 0}) const {
    return {center + across * (fraction - 0.5f), uv, Color::From(color)};
  }
};

// Averages the unit normals of the two segments that meet here; an end point uses its one segment
// twice. Dividing by the squared length of the mean keeps the band's width through a bend: at a
// right angle the mean is 0.71 long and the cut 1.41 widths. Past kLongestMitre the divisor stays
// at 1/4, so the cut shrinks to nothing at a full reversal instead of shooting out. Needs at least
// two points.
Rung RungAt(std::span<const RibbonPoint> points, std::size_t index) {
  const auto normalAfter = [&](std::size_t i) {
    const Vec2 along = glm::normalize(points[i + 1].position - points[i].position);
    return Vec2(-along.y, along.x);
  };
  const Vec2 mean = (normalAfter(index > 0 ? index - 1 : 0) + normalAfter(std::min(index, points.size() - 2))) / 2.f;
  const Vec2 mitre = mean / std::max(glm::dot(mean, mean), 1 / (kLongestMitre * kLongestMitre));
  return {points[index].position, mitre * points[index].width, points[index].color.Vector()};
}

// Each edge fades out over one device pixel.
void DrawPlain(Painter& painter, const Rung& a, const Rung& b, float pixel) {
  const auto profile = [pixel](const Rung& rung) {
    // Half a pixel as a share of the width. The cap lets the inner corners of a band thinner than
    // a pixel meet in the middle instead of crossing.
    const float width = glm::length(rung.across), blur = width > 0 ? std::min(0.5f, pixel / 2 / width) : 0;
    std::array row{rung.At(-blur), rung.At(blur), rung.At(1 - blur), rung.At(1 + blur)};
    row.front().color.a = row.back().color.a = 0;
    return row;
  };
  const auto from = profile(a), to = profile(b);
  for (int i = 0; i < 3; ++i) painter.Quad(nullptr, {from[i], to[i], to[i + 1], from[i + 1]});
}

// An atlas cannot wrap, so each repeat is a quad of its own.
void DrawPictured(Painter& painter, const Rung& a, const Rung& b, float uA, float uB, const Sprite& sprite) {
  // Equal ends would divide by zero below; the negated test turns away NaN as well.
  if (uA == uB || !(std::abs(uB - uA) < kMostRepeats)) return;
  const Rect shown{sprite.opaque.min / sprite.size, sprite.opaque.max / sprite.size};
  // Shifts both ends so that the lower one lies in the first repeat: 2.25 to 3.5 becomes 0.25 to
  // 1.5, drawn as repeats 0 and 1.
  const float whole = std::floor(std::min(uA, uB));
  uA -= whole;
  uB -= whole;
  const auto [low, high] = std::minmax(uA, uB);
  for (int repeat = 0; repeat < high; ++repeat) {
    const float first = std::max(low, repeat + shown.min.x), last = std::min(high, repeat + shown.max.x);
    if (first >= last) continue;
    const auto corner = [&](float u, float side) {
      const Vec2 uv = sprite.uv.At({(u - repeat - shown.min.x) / shown.Size().x, side});
      return a.Towards(b, (u - uA) / (uB - uA)).At(Lerp(shown.min.y, shown.max.y, side), uv);
    };
    painter.Quad(sprite.texture.get(), {corner(first, 0), corner(last, 0), corner(last, 1), corner(first, 1)});
  }
}

}  // namespace

void DrawRibbon(Painter& painter, std::span<const RibbonPoint> points, const Sprite* sprite) {
  if (points.size() < 2) return;
  const float pixel = 1 / painter.Density();
  Rung from = RungAt(points, 0);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Rung to = RungAt(points, i);
    sprite ? DrawPictured(painter, from, to, points[i - 1].u, points[i].u, *sprite)
           : DrawPlain(painter, from, to, pixel);
    from = to;
  }
}

void ExtendRibbon(std::vector<RibbonPoint>& points, Vec2 position) {
  const float step = points.empty() ? 0 : glm::distance(points.back().position, position);
  if (points.empty() || step > 1e-5f)
    points.push_back({.position = position, .u = points.empty() ? 0 : points.back().u + step});
}

void TaperRibbon(std::span<RibbonPoint> points, Vec2 widths, Color first, Color last) {
  if (points.size() < 2) return;
  for (RibbonPoint& point : points) {
    // ExtendRibbon keeps points apart, so with two of them the last `u` is above zero.
    const float t = point.u / points.back().u;
    point.width = Lerp(widths.x, widths.y, t);
    point.color = Color::From(Lerp(first.Vector(), last.Vector(), t));
  }
}

}  // namespace korva
