// A text broken into lines that fit a box. It works again only when it is given something other than the last time,
// or when a face that some of its letters waited for has come.
#pragma once

#include <optional>

#include "engine/text/typeface.h"

namespace korva {

// What becomes of a text that is too large for its box.
enum class TextOverflow {
  Shrink,   // Down to its least size; what is still too much gives way to an ellipsis.
  Spill,    // Nothing.
  KeepEnd,  // One line that loses its beginning, as in a field being typed into.
};

class TextLayout {
 public:
  struct Frame {
    Vec2 box{0};  // A side of no length sets no limit.
    float size = 0, minSize = 0;
    float margin = 0;  // Ems kept free at both ends of a line.
    float lineSpacing = 1;
    bool wraps = false;
    TextOverflow overflow = TextOverflow::Spill;

    bool operator==(const Frame&) const = default;
  };
  struct Line {
    std::size_t begin = 0, end = 0;  // Its glyphs.
    float width = 0;                 // In ems.
  };

  void SetText(std::string_view text, bool isRich, bool isBold);
  void Fit(const Frame& frame);

  // Pixels to the em, after shrinking.
  float fontSize() const { return fontSize_; }
  float margin() const { return frame_.margin; }
  // Never none.
  const std::vector<Line>& lines() const { return lines_; }
  // From left to right.
  std::span<const Glyph> GlyphsOf(const Line& line) const {
    return {placed_.data() + line.begin, line.end - line.begin};
  }
  // In pixels, with the margins.
  Vec2 Extent() const;

 private:
  float WidthLimit() const;
  std::size_t LineLimit() const;
  float WidthOf(std::size_t begin, std::size_t end) const;
  // Breaks the text into lines at the present size, and says whether they fit.
  bool BreakLines(bool maySplitWords);
  bool Shrink(bool maySplitWords);
  void KeepEnd();
  void Place(bool isCut);

  std::string text_;
  bool isRich_ = false, isBold_ = false;
  std::vector<Glyph> shaped_, placed_;
  std::optional<int> awaitedAt_;  // Typeface::Arrivals() when it was shaped with letters waiting for their face.

  bool isFitted_ = false;
  Frame frame_;
  float fontSize_ = 0;
  std::vector<Line> lines_;
};

}  // namespace korva
