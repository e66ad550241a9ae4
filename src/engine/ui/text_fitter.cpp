/*
 * Measures the text without the margin, then adds it; a fitted width wraps at maxWidth, a fixed
 * one at the object's own.
 */
#include "engine/ui/text_fitter.h"

#include "engine/scene/object.h"

namespace korva {

void TextFitter::Arrange() {
  const float width = fitsWidth ? maxWidth : object()->Size().x;
  const Vec2 size = glm::max(text->PreferredSize(text->wraps && width > 0 ? width - margin.x : 0) + margin, minSize);
  Resize({maxWidth > 0 ? std::min(size.x, maxWidth) : size.x, size.y}, fitsWidth, fitsHeight);
}

}  // namespace korva
