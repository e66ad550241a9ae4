// Lettering in its object's rectangle; a side of no length sets no limit. It is laid out only when it is drawn or
// measured after a change. The renderer's `color` tints the letters, and its alpha fades outline and sprites too.
//
// Rich text knows <b>..</b>, <color=#RRGGBB>..</color>, <sprite=N>, &lt; and &amp;. Anything else shows as written.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/sprite.h"
#include "engine/text/text_layout.h"
#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_style.h"

namespace korva {

class Text : public Graphic {
 public:
  using Overflow = TextOverflow;

  std::string text;  // UTF-8.
  TextStyle style;
  Vec2 alignment = Align::kCenter;
  bool wraps = false;
  Overflow overflow = Overflow::Shrink;
  float minSize = 24;
  float lineSpacing = 1;
  bool isRich = true;
  std::vector<SpriteRef> inlineSprites;
  bool showsCaret = false;  // After the last letter.

  void SetText(std::string_view newText) { text = newText; }
  // Makes text from outside, such as what a player typed, show literally in a rich text.
  static std::string Escape(std::string_view literal);
  // The text without its markup.
  std::string PlainText() const;

  // The room that the text takes at its style's size: wrapped at `maxWidth`, or not at all when that is 0.
  Vec2 PreferredSize(float maxWidth = 0);
  // As it is shown in its rectangle.
  const TextLayout& ShownLayout();

  void Draw(Painter& painter) override;

 private:
  TextLayout::Frame FrameFor(Vec2 box) const;
  const TextLayout& Fitted(TextLayout& layout, const TextLayout::Frame& frame) const;
  // The density to rasterise at, given the one that the text is shown at now.
  float ChooseDensity(float shown);

  TextLayout shown_, preferred_;
  float lastScale_ = 0;  // The density last shown at, to the screen's; a new shape of the screen does not change it.
  std::uint64_t lastDrawnFrame_ = 0;
};

}  // namespace korva
