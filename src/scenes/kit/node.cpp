/*
 * Implements the chainable handle with which scenes are built. A Node only refers to an object:
 * the methods are const because they change that object and not the handle, and they return a Node
 * so that calls can be strung together. Group, Image and Label return the new child, while the
 * others return the same object. Calls that write the same anchors, size or position overwrite
 * each other, so the last in a chain wins.
 */
#include "scenes/kit/node.h"

#include <stdexcept>

#include "engine/animator/animator.h"
#include "engine/core/type_name.h"
#include "engine/scene/screen_fit.h"
#include "game/shell/ui_base_interactive.h"

namespace korva {

void Node::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(object_->Path() + " has no " + TypeName(type));
}

// Throws when there is no such child, so a misspelt name stops the build with the object's path
// instead of passing on an empty reference.
Node Node::Child(std::string_view name) const {
  const ObjectRef child = object_->FindChild(name);
  if (!child) throw std::logic_error(object_->Path() + " has no child " + std::string(name));
  return child;
}

Node Node::Group(std::string name, Vec2 size) const {
  return Node(Object::Create(std::move(name), object_)).Size(size.x, size.y);
}

Node Node::Image(std::string name, SpriteRef sprite) const {
  // Takes the sprite's own size; with no sprite the size is 0 until Size, Fit or Fill sets one.
  const Node child = Group(std::move(name), sprite ? sprite->size : Vec2(0));
  const auto image = child.Add<korva::Image>();
  // A sprite with a border is stretched in slices, so that its corners keep their shape. The
  // sprite is moved away on the next line, so its size and border must be read before that.
  if (sprite && sprite->border != Vec4(0)) image->type = korva::Image::Type::Sliced;
  image->sprite = std::move(sprite);
  return child;
}

Node Node::Label(std::string name, const TextStyle& textStyle, std::string_view text) const {
  const Node child = Group(std::move(name));
  const auto label = child.Add<Text>();
  label->style = textStyle;
  label->SetText(text);
  return child;
}

Node Node::At(float x, float y) const {
  object_->anchoredPosition = {x, y, 0};
  return *this;
}

Node Node::Pin(Vec2 anchor, float x, float y) const {
  // With both anchors on one point, sizeDelta is the plain size and x and y are measured from that
  // point of the parent.
  object_->anchorMin = object_->anchorMax = anchor;
  return At(x, y);
}

Node Node::Pivot(Vec2 pivot) const {
  object_->pivot = pivot;
  return *this;
}

Node Node::Size(float width, float height) const {
  object_->sizeDelta = {width, height};
  return *this;
}

Node Node::Fill(float left, float bottom, float right, float top) const {
  object_->anchorMin = Vec2(0);
  object_->anchorMax = Vec2(1);
  // With the anchors at the parent's corners, sizeDelta is what the object has more than the
  // parent. For left 10, right 30 and a centred pivot, the width is the parent's less 40 and the
  // offset 10 - 40 * 0.5 = -10. The pivot is read here, so Pivot must be called before Fill.
  const Vec2 margins(left + right, bottom + top), offset = Vec2(left, bottom) - margins * object_->pivot;
  return Size(-margins.x, -margins.y).At(offset.x, offset.y);
}

Node Node::FillWidth(float height, float margin) const {
  // Only the x anchors change, so the vertical place set by an earlier Pin is kept. A negative
  // margin reaches beyond the parent.
  object_->anchorMin.x = 0;
  object_->anchorMax.x = 1;
  return Size(-2 * margin, height);
}

Node Node::Scale(float scale) const {
  object_->SetScale(scale);
  return *this;
}

Node Node::Angle(float degrees) const {
  object_->SetAngle(degrees);
  return *this;
}

Node Node::Inactive() const {
  object_->SetActive(false);
  return *this;
}

Node Node::FitsScreen(std::function<void(Node)> fit) const {
  // The callback holds its own copy of the handle, since it can be called after this temporary
  // Node is gone.
  Add<ScreenFit>()->Fit([node = *this, fit = std::move(fit)] { fit(node); });
  return *this;
}

Node Node::Tint(Color color) const {
  Get<Renderer>()->color = color;
  return *this;
}

Node Node::CatchPresses() const {
  Get<Graphic>()->raycastTarget = true;
  return *this;
}

Node Node::Backdrop() const {
  Get<Renderer>()->isBackdrop = true;
  return *this;
}

Node Node::Curtain() const {
  Get<Renderer>()->isCurtain = true;
  // A curtain is also a backdrop, so both flags are set.
  return Backdrop();
}

Node Node::Fit(float width, float height) const {
  // The picture keeps its proportions inside the given box, so it may be smaller than the box on
  // one axis.
  Get<korva::Image>()->preserveAspect = true;
  return Size(width, height);
}

Node Node::Tiled() const {
  Get<korva::Image>()->type = korva::Image::Type::Tiled;
  return *this;
}

Node Node::Wrap(float width, float height) const {
  Get<Text>()->wraps = true;
  return Size(width, height);
}

Node Node::Aligned(Vec2 alignment) const {
  Get<Text>()->alignment = alignment;
  return *this;
}

Node Node::Shown() const {
  Add<CanvasGroup>();
  return *this;
}

Node Node::Hidden() const {
  // The object stays active: it is only transparent and lets presses through, so raising the alpha
  // alone does not make it pressable.
  const auto group = Add<CanvasGroup>();
  group->alpha = 0;
  group->blocksRaycasts = false;
  return *this;
}

Node Node::Plays(AnimatorControllerRef controller) const {
  Add<Animator>(std::move(controller));
  return *this;
}

Node Node::Arranged(LayoutGroup::Kind kind, Vec2 spacing) const {
  Add<LayoutGroup>(kind)->spacing = spacing;
  return *this;
}

Node Node::Grid(int columns, Vec2 cellSize, Vec2 spacing) const {
  // Arranged adds the LayoutGroup, which is then fetched again for the settings that only a grid
  // needs.
  const auto grid = Arranged(LayoutGroup::Kind::Grid, spacing).Get<LayoutGroup>();
  grid->columns = columns;
  grid->cellSize = cellSize;
  return *this;
}

Node Node::OnPress(Action action) const {
  // Adds to the actions already there, so several calls all take effect. The object needs its
  // button component before this.
  Get<UIBaseInteractive>()->onPress.Add(std::move(action));
  return *this;
}

}  // namespace korva
