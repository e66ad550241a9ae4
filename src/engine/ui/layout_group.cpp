/*
 * Measures the active children, has MakeRoom fit the object around them, then places them in the
 * rectangle that results. That order matters: a resize can move the object's edges and change
 * children stretched between their anchors, so the rectangle is read again before any corner is
 * set.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/toolchain.h"
#include "engine/scene/object.h"

namespace korva {
namespace {

// Puts the lower left corner of a child of this size there, whatever its anchors and pivot.
void PutCorner(Object& child, const Rect& parentRect, Vec2 corner, Vec2 size) {
  const Vec2 anchor = parentRect.At(child.anchorMin + (child.anchorMax - child.anchorMin) * child.pivot);
  child.anchoredPosition = Vec3(corner + size * child.pivot - anchor, child.anchoredPosition.z);
}

}  // namespace

void LayoutGroup::Arrange() { kind == Kind::Grid ? ArrangeGrid() : ArrangeLine(kind == Kind::Row ? 0 : 1); }

Rect LayoutGroup::MakeRoom(Vec2 contentSize) {
  const Vec2 before{padding.left, padding.bottom}, around = before + Vec2(padding.right, padding.top);
  Resize(contentSize + around, fitsWidth, fitsHeight);
  const Rect rect = object()->LocalRect();
  // Alignment shares out what is left over: 300 wide with 20 of padding and 200 of content leaves
  // 80, so 0.5 puts the content 40 beyond the left padding.
  const Vec2 corner = rect.min + before + (rect.Size() - around - contentSize) * alignment;
  return {corner, corner + contentSize};
}

void LayoutGroup::ArrangeLine(int along) {
  const int across = 1 - along;
  Rect rect = object()->LocalRect();
  Vec2 total{0};
  float gap = 0;
  for (const auto& child : object()->children()) {
    if (!child->IsActiveSelf()) continue;
    const Vec2 size = child->LocalRect(rect).Size();
    // The exchange yields 0 for the first child, so spacing counts only between children: three of
    // 10 with spacing 5 make 40.
    total[along] += std::exchange(gap, spacing[along]) + size[along];
    total[across] = std::max(total[across], size[across]);
  }

  const Rect room = MakeRoom(total);
  rect = object()->LocalRect();
  float used = 0;
  for (const auto& child : object()->children()) {
    if (!child->IsActiveSelf()) continue;
    const Vec2 size = child->LocalRect(rect).Size();
    Vec2 corner = room.min + (total - size) * alignment;
    // A column runs down from the top, and y points up.
    corner[along] = kind == Kind::Row ? room.min.x + used : room.max.y - used - size.y;
    PutCorner(*child, rect, corner, size);
    used += size[along] + spacing[along];
  }
}

void LayoutGroup::ArrangeGrid() {
  const int count = ranges::count_if(object()->children(), &Object::IsActiveSelf);
  const Vec2 step = cellSize + spacing;
  const float width = object()->Size().x - padding.left - padding.right;
  constexpr float kSlack = 0.01f;  // So that rounding does not cost an exact fit its last column.
  // The last column has no gap after it, hence the added spacing: 320 wide with cells of 100 and
  // spacing 10 gives 330 / 110 = 3.
  const int perRow = columns > 0 ? columns : std::max<int>(1, (width + spacing.x + kSlack) / std::max(step.x, 1.f));
  // Rows round up: 7 children at 3 per row take (7 + 2) / 3 = 3. Without children, the clamp below
  // keeps the content from going negative.
  const Vec2 cells(std::min(perRow, count), (count + perRow - 1) / perRow);

  const Rect room = MakeRoom(glm::max(cells * step - spacing, 0.f));
  const Rect rect = object()->LocalRect();
  int index = 0;
  for (const auto& child : object()->children()) {
    if (!child->IsActiveSelf()) continue;
    // Takes off what the anchors already span, so that a stretched child also comes out at the
    // cell's size.
    child->sizeDelta = cellSize - (child->anchorMax - child->anchorMin) * rect.Size();
    const Vec2 offset = Vec2(index % perRow, -(index / perRow)) * step;
    PutCorner(*child, rect, Vec2(room.min.x, room.max.y - cellSize.y) + offset, cellSize);
    ++index;
  }
}

}  // namespace korva
