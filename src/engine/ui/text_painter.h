// Draws a laid-out text once: all outlines, then all letters, then inline sprites and the caret.
#pragma once

#include "engine/ui/text.h"

namespace korva {

class TextPainter {
 public:
  // `density` is the pixels to a local unit at which glyphs are rasterised. When it is the painter's own, they are put
  // on whole pixels of the device, and so come out as sharp as they were made.
  TextPainter(Painter& painter, const Text& text, const TextLayout& layout, float density);

  void Draw();

 private:
  // From the text's corner, where a line starts on its baseline.
  Vec2 StartOf(std::size_t line) const;
  template <class Visitor>
  void ForEachGlyph(Visitor&& visit) const;
  void DrawGlyph(const Glyph& glyph, Vec2 pen, float growth, Color color) const;
  void DrawInlineSprite(std::size_t index, Vec2 pen) const;
  void DrawCaret() const;

  Painter& painter_;
  const Text& text_;
  const TextLayout& layout_;
  float em_;       // In local units.
  float outline_;  // In ems.
  float density_;
  Vec2 extent_, corner_;
};

}  // namespace korva
