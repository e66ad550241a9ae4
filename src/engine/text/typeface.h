// The one typeface, Quicksand Bold. The letters it lacks come from DejaVu Sans, then Symbola (emoji and symbols), then
// WenQuanYi Micro Hei (Chinese, Japanese and Korean). It measures in ems and is not hinted, so a text has the same
// shape at every size. Each file is opened when it is first needed, which throws if it is missing.
#pragma once

#include <span>
#include <vector>

#include "engine/text/markup.h"

namespace korva {

struct GlyphId {
  std::uint16_t index = 0;
  std::uint8_t face = 0;  // 0 is the main face; the others stand in for the letters that it lacks.
};

struct Glyph {
  Letter letter;  // The first that it stands for.
  GlyphId id;
  float advance = 0;
  Vec2 offset{0};
  bool isRightToLeft = false;
};

// Coverage bytes, the top row first.
struct GlyphImage {
  Vec2i size{0};
  Vec2i corner{0};  // The lower left one, from the pen.
  std::vector<std::uint8_t> coverage;
};

namespace Typeface {

inline constexpr float kCapHeight = 0.7f;
inline constexpr float kLineHeight = 1.2f;
inline constexpr float kSpriteSize = 1.2f;

// How far letters are grown beyond their outlines. Even the face's bold is light beside the pictures' ink.
inline float Weight(bool isBold) { return isBold ? 0.032f : 0.012f; }

// Appends the glyphs in reading order.
void Shape(std::span<const Letter> letters, std::vector<Glyph>& glyphs);

// The glyph at `size` pixels to the em, moved right by `shift` pixels and grown by `growth` pixels with round corners.
GlyphImage Rasterize(GlyphId id, float size, float shift, float growth);

}  // namespace Typeface
}  // namespace korva
