#include "engine/text/text_layout.h"

#include <limits>

#include "engine/core/per_run.h"

#include <utility>

namespace korva {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// A box made to a text's own measure must hold it, whatever the rounding.
constexpr float kSlack = 0.05f;

PerRun<std::vector<Letter>> letters;  // Kept for its capacity.

bool IsSpace(const Glyph& glyph) { return glyph.letter.code == ' '; }

void ReverseRightToLeftRuns(std::span<Glyph> line) {
  for (auto run = line.begin(); run != line.end();) {
    run = std::find_if(run, line.end(), [](const Glyph& glyph) { return glyph.isRightToLeft; });
    const auto end = std::find_if(run, line.end(), [](const Glyph& glyph) { return !glyph.isRightToLeft; });
    auto last = end;
    while (last != run && IsSpace(last[-1])) --last;
    std::reverse(run, last);
    run = end;
  }
}

}  // namespace

void TextLayout::SetText(std::string_view text, bool isRich, bool isBold) {
  const bool isStale = awaitedAt_ && *awaitedAt_ != Typeface::Arrivals();  // A face that it waited for came.
  if (text == text_ && isRich == isRich_ && isBold == isBold_ && !isStale) return;
  text_ = text;
  isRich_ = isRich;
  isBold_ = isBold;
  isFitted_ = false;
  Markup::Parse(text, isRich, *letters);
  for (Letter& letter : *letters) letter.isBold |= isBold;
  shaped_.clear();
  awaitedAt_.reset();
  if (Typeface::Shape(*letters, shaped_)) awaitedAt_ = Typeface::Arrivals();
}

void TextLayout::Fit(const Frame& frame) {
  if (std::exchange(isFitted_, true) && frame == frame_) return;
  frame_ = frame;
  fontSize_ = frame.size;
  bool isCut = false;
  switch (frame.overflow) {
    case TextOverflow::Shrink:
      isCut = !Shrink(false) && !Shrink(true);  // Smaller letters read better than a split word.
      break;
    case TextOverflow::Spill: BreakLines(true); break;
    case TextOverflow::KeepEnd: KeepEnd(); break;
  }
  Place(isCut);
}

Vec2 TextLayout::Extent() const {
  float widest = 0;
  for (const Line& line : lines_) widest = std::max(widest, line.width);
  const float height = Typeface::kLineHeight * (1 + (lines_.size() - 1) * frame_.lineSpacing);
  return Vec2(widest + 2 * frame_.margin, height) * fontSize_;
}

float TextLayout::WidthLimit() const {
  return frame_.box.x > 0 ? (frame_.box.x + kSlack) / fontSize_ - 2 * frame_.margin : kUnlimited;
}

std::size_t TextLayout::LineLimit() const {
  if (frame_.box.y <= 0 || frame_.overflow != TextOverflow::Shrink) return Markup::kMostLetters;
  // The first line needs only an em: the rest of its height is the gap to the next.
  const float more = ((frame_.box.y + kSlack) / fontSize_ - 1) / (Typeface::kLineHeight * frame_.lineSpacing);
  return more < 0 ? 0 : 1 + static_cast<std::size_t>(std::min<float>(Markup::kMostLetters, more));
}

float TextLayout::WidthOf(std::size_t begin, std::size_t end) const {
  float width = 0;
  for (std::size_t i = begin; i < end; ++i) width += shaped_[i].advance;
  return width;
}

bool TextLayout::BreakLines(bool maySplitWords) {
  const float limit = WidthLimit();
  bool fits = true;
  lines_.clear();
  const auto addLine = [&](std::size_t begin, std::size_t end) {
    while (end > begin && IsSpace(shaped_[end - 1])) --end;
    lines_.push_back({begin, end, WidthOf(begin, end)});
    fits &= lines_.back().width <= limit;
  };

  std::size_t begin = 0, word = 0;
  float width = 0;
  for (std::size_t i = 0; i < shaped_.size(); ++i) {
    const Glyph& glyph = shaped_[i];
    if (glyph.letter.code == '\n') {
      addLine(begin, i);
      begin = word = i + 1;
      width = 0;
      continue;
    }
    width += glyph.advance;
    if (IsSpace(glyph)) {
      word = i + 1;
      continue;
    }
    while (frame_.wraps && width > limit && i > begin && (word > begin || maySplitWords)) {
      if (word <= begin) word = i;
      addLine(begin, word);
      begin = word;
      width = WidthOf(begin, i + 1);
    }
  }
  addLine(begin, shaped_.size());
  return fits && lines_.size() <= LineLimit();
}

bool TextLayout::Shrink(bool maySplitWords) {
  fontSize_ = frame_.size;
  if (BreakLines(maySplitWords)) return true;
  float fitting = std::clamp(frame_.minSize, std::min(1.f, frame_.size), frame_.size), tooLarge = frame_.size;
  fontSize_ = fitting;
  if (!BreakLines(maySplitWords)) return false;
  // Whole sizes only, so that texts share their glyph pictures.
  while ((fontSize_ = std::floor((fitting + tooLarge) / 2)) > fitting) {
    (BreakLines(maySplitWords) ? fitting : tooLarge) = fontSize_;
  }
  fontSize_ = fitting;
  return BreakLines(maySplitWords);
}

void TextLayout::KeepEnd() {
  Line line{shaped_.size(), shaped_.size()};
  while (line.begin > 0 && line.width + shaped_[line.begin - 1].advance <= WidthLimit()) {
    line.width += shaped_[--line.begin].advance;
  }
  lines_.assign(1, line);
}

// Until here the lines point into the shaped glyphs, and from here into the placed ones.
void TextLayout::Place(bool isCut) {
  const std::size_t lineLimit = std::max<std::size_t>(LineLimit(), 1);
  const bool losesLines = isCut && lines_.size() > lineLimit;
  if (losesLines) lines_.resize(lineLimit);
  placed_.clear();
  for (Line& line : lines_) {
    const std::size_t begin = placed_.size();
    placed_.insert(placed_.end(), shaped_.begin() + line.begin, shaped_.begin() + line.end);
    if (isCut && (line.width > WidthLimit() || (losesLines && &line == &lines_.back()))) {
      const Letter ellipsis{U'…', isBold_};
      Typeface::Shape({&ellipsis, 1}, placed_);
      line.width += placed_.back().advance;
      while (placed_.size() > begin + 1 && (line.width > WidthLimit() || IsSpace(placed_.end()[-2]))) {
        line.width -= placed_.end()[-2].advance;
        placed_.erase(placed_.end() - 2);
      }
    }
    line = {begin, placed_.size(), line.width};
    ReverseRightToLeftRuns(std::span(placed_).subspan(begin));
  }
}

}  // namespace korva
