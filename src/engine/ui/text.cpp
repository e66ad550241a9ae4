#include "engine/ui/text.h"

#include "engine/graphics/painter.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/text/utf8.h"
#include "engine/ui/text_painter.h"

namespace korva {
namespace {

constexpr float kDensityTolerance = 1e-4f;
// While its scale changes, a text is drawn from pictures at most this much smaller than it is shown.
constexpr float kMostMagnified = 1.25f;
constexpr float kLeastRung = 0.5f;

}  // namespace

std::string Text::Escape(std::string_view literal) { return Markup::Escape(literal); }

std::string Text::PlainText() const {
  std::vector<Letter> letters;
  Markup::Parse(text, isRich, letters);
  std::string plain;
  for (const Letter& letter : letters) {
    if (letter.sprite < 0) Utf8::Append(plain, letter.code);
  }
  return plain;
}

TextLayout::Frame Text::FrameFor(Vec2 box) const {
  const float size = std::max(style.size, 1.f);
  return {box, size, minSize, style.outlineWidth / size, lineSpacing, wraps, overflow};
}

const TextLayout& Text::Fitted(TextLayout& layout, const TextLayout::Frame& frame) const {
  layout.SetText(text, isRich, style.bold);
  layout.Fit(frame);
  return layout;
}

Vec2 Text::PreferredSize(float maxWidth) {
  TextLayout::Frame frame = FrameFor({maxWidth, 0});
  frame.wraps = true;
  frame.overflow = Overflow::Spill;
  return Fitted(preferred_, frame).Extent();
}

const TextLayout& Text::ShownLayout() { return Fitted(shown_, FrameFor(object()->Size())); }

float Text::ChooseDensity(float shown) {
  const float scale = shown / Screen::Density();
  const bool wasJustDrawn = lastScale_ > 0 && Time::Frame() == lastDrawnFrame_ + 1;
  const bool isChanging = wasJustDrawn && std::abs(scale / lastScale_ - 1) > kDensityTolerance;
  lastScale_ = scale;
  lastDrawnFrame_ = Time::Frame();
  if (!isChanging) return shown;
  // A rung of a ladder of doublings from the screen's own density, which is where most scale tweens end.
  const float rung = std::exp2(std::ceil(std::log2(shown / Screen::Density() / kMostMagnified)));
  return Screen::Density() * std::max(rung, kLeastRung);
}

void Text::Draw(Painter& painter) {
  if ((text.empty() && !showsCaret) || color.a <= 0) return;
  const float density = ChooseDensity(painter.Density());
  // What is scrolled out of sight is not even laid out.
  const Vec2 box = painter.rect().Size();
  const bool isBounded = box.x > 0 && box.y > 0 && overflow != Overflow::Spill;
  if (isBounded && !painter.IsVisible(Rect::Around(painter.rect().Center(), box + style.size))) return;
  TextPainter(painter, *this, Fitted(shown_, FrameFor(box)), density).Draw();
}

}  // namespace korva
