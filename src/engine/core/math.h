// The engine's geometry: vectors, rectangles, plane transforms and colours. y points up; angles are degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>

namespace korva {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;

// Pictures and canvases measure in pixels, the world in units of this many.
inline constexpr float kPixelsPerUnit = 100;

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
// As glm::abs, but without a branch for each number.
inline Vec2 Abs(Vec2 v) { return {std::abs(v.x), std::abs(v.y)}; }

// Not clamped, and exactly `to` at t = 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}

struct Rect {
  Vec2 min{0}, max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
  Rect Union(const Rect& o) const { return {glm::min(min, o.min), glm::max(max, o.max)}; }
  bool operator==(const Rect&) const = default;
};

// A transform of the plane: the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  // `heading` is (cos, sin) of the rotation, for callers that keep it.
  static Affine From(Vec2 position, Vec2 heading, Vec2 scale) {
    return {heading * scale.x, Vec2(-heading.y, heading.x) * scale.y, position};
  }
  static Affine From(Vec2 position, float degrees, Vec2 scale) { return From(position, Heading(degrees), scale); }
  static Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& inner) const { return {Direction(inner.x), Direction(inner.y), *this * inner.origin}; }

  float Determinant() const { return x.x * y.y - x.y * y.x; }
  // Something scaled to nothing has no inverse.
  bool IsFlat() const { return std::abs(Determinant()) < 1e-20f; }
  Affine Inverse() const {
    const float d = Determinant();
    Affine inverse{Vec2(y.y, -x.y) / d, Vec2(-y.x, x.x) / d};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(*this * rect.Center(), Abs(x * size.x) + Abs(y * size.y));
  }
};

// Straight (not premultiplied) colour.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  static Color From(Vec4 v) { return {v.x, v.y, v.z, v.w}; }
  Vec4 Vector() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace korva
