// Places its object's active children in a row, a column or a grid, in order from the top left. Children keep their own
// sizes (but for a grid's `cellSize`), and their scale is ignored, so that one may pop or pulse in its place.
#pragma once

#include "engine/ui/alignment.h"
#include "engine/ui/auto_layout.h"

namespace korva {

struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;
};

class LayoutGroup : public AutoLayout {
 public:
  enum class Kind { Row, Column, Grid };

  explicit LayoutGroup(Kind kind = Kind::Column) : kind(kind) {}

  Kind kind;
  Vec2 spacing{0};
  Padding padding;
  // Of the whole in the rectangle, and of each child across its row or column.
  Vec2 alignment = Align::kCenter;
  // Whether the object takes the size of its content. It grows away from its pivot.
  bool fitsWidth = false, fitsHeight = false;

  // Of a grid.
  Vec2 cellSize{100};
  int columns = 0;  // 0 for as many as fit.

 private:
  void Arrange() override;
  void ArrangeLine(int along);
  void ArrangeGrid();
  // Fits the object to content of this size where asked to, and returns where the content goes.
  Rect MakeRoom(Vec2 contentSize);
};

}  // namespace korva
