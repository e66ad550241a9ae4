// The one typeface, Quicksand Bold. The letters it lacks come from DejaVu Sans, then Symbola (emoji and symbols), then
// WenQuanYi Micro Hei (Chinese, Japanese and Korean). It measures in ems and is not hinted, so a text has the same
// shape at every size. Each file is opened when it is first needed, which throws if it is missing. The main face is
// always there; where the platform downloads the others, a letter that only a face still to come can have waits for
// it: it is asked for, and the letter takes its place unseen until the text is shaped again.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/markup.h"

namespace korva {

struct GlyphId {
  std::uint16_t index = 0;
  std::uint8_t face = 0;  // 0 is the main face; the others stand in for the letters that it lacks.
};
// Of a letter that waits for its face: it draws nothing.
inline constexpr std::uint8_t kAwaitedFace = 0xFF;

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

// Appends the glyphs in reading order. Returns whether a letter waits for a face on its way: the text is shaped again
// once Arrivals() has changed.
bool Shape(std::span<const Letter> letters, std::vector<Glyph>& glyphs);

// Where fonts are downloaded as they are needed: `want` is called, once a run, with the file of each face that a
// letter waits for, and `isThere` tells whether a face's file has come (by default, whether it exists). Without them,
// a face whose file is missing is passed over, as one that lacks the letter.
struct FontDownloads {
  std::function<void(std::string_view file)> want;
  std::function<bool(std::string_view file)> isThere;
};
void DownloadOnDemand(FontDownloads downloads);
// The faces' files, the main one first, in the order in which they are asked for a letter.
std::span<const char* const> Files();
// The platform has put a wanted face's file in place: the texts that waited for it are shaped again.
void FontArrived();
int Arrivals();
// The files of the faces asked for and not there yet, for tests.
std::vector<std::string> Awaited();

// The glyph at `size` pixels to the em, moved right by `shift` pixels and grown by `growth` pixels with round corners.
GlyphImage Rasterize(GlyphId id, float size, float shift, float growth);

}  // namespace Typeface
}  // namespace korva
