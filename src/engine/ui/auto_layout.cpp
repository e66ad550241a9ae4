/*
 * Sizes flow upwards: a rebuild arranges children before their parent, and a layout that changed
 * its sizeDelta hands on to the one on its parent.
 */
#include "engine/ui/auto_layout.h"

#include "engine/scene/object.h"
#include "engine/ui/visibility.h"

namespace korva {

void AutoLayout::ForceRebuild(ObjectRef root) {
  // From the leaves up, since a group needs its children's sizes.
  for (const auto& child : root->children()) {
    if (child->IsActiveSelf()) ForceRebuild(child.get());
  }
  if (auto* layout = FindEnabled<AutoLayout>(*root)) layout->Arrange();
}

void AutoLayout::Layout() {
  if (IsHidden(*object())) return;
  const Vec2 before = object()->sizeDelta;
  Arrange();
  if (object()->sizeDelta == before) return;
  if (auto* outer = FindEnabled<AutoLayout>(*object()->parent())) outer->Layout();
}

// Anchors that span a parent 300 wide already give 300, so a width of 200 is stored as -100. Axes
// not set keep their value.
void AutoLayout::Resize(Vec2 size, bool setsWidth, bool setsHeight) {
  Object& self = *object();
  const Vec2 stretch = (self.anchorMax - self.anchorMin) * self.parent()->Size();
  self.sizeDelta = glm::mix(self.sizeDelta, size - stretch, glm::bvec2(setsWidth, setsHeight));
}

}  // namespace korva
