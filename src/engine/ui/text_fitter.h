// Gives its object the size of a text plus a margin: the text's own object, or a bubble that the text is stretched in.
#pragma once

#include "engine/ui/auto_layout.h"
#include "engine/ui/text.h"

namespace korva {

class TextFitter : public AutoLayout {
 public:
  Ref<Text> text;
  Vec2 margin{0};  // Both sides together.
  Vec2 minSize{0};
  // A fitted width stays within `maxWidth` (0 for no limit), at which the text wraps or shrinks.
  bool fitsWidth = true, fitsHeight = true;
  float maxWidth = 0;

 private:
  void Arrange() override;
};

}  // namespace korva
