// Lettering in its object's rectangle; a side of no length sets no limit. It is laid out only when it is drawn or
// measured after a change. The renderer's `color` tints the letters, and its alpha fades outline and sprites too.
//
// Rich text knows <b>..</b>, <color=#RRGGBB>..</color>, <sprite=N>, &lt; and &amp;. Anything else shows as written.
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/sprite.h"
#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_style.h"

namespace korva {

class Text : public Graphic {
 public:
  // What becomes of a text that is too large for its rectangle.
  enum class Overflow {
    Shrink,   // Down to `minSize`; what is still too much gives way to an ellipsis.
    Spill,    // Nothing.
    KeepEnd,  // One line that loses its beginning, as in a field being typed into.
  };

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
  const struct TextLayout& ShownLayout();

  void Draw(Painter& painter) override;
};

}  // namespace korva
