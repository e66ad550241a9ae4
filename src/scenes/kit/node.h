// Node: an object under construction. Its calls chain, so that a screen's builder reads like the screen's outline,
// and it converts to a Ref of the object or of any component on it.
//
//   popup->txtConfirm = card.Label("Message", style::kBody).At(0, -40).Wrap(720, 200);
#pragma once

#include "engine/animator/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/alignment.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "scenes/kit/style.h"

namespace korva {

class Node {
 public:
  Node() = default;
  template <class T>
  Node(const Ref<T>& objectOrComponent) : object_(objectOrComponent) {}

  Object* operator->() const { return &*object_; }
  template <class T>
  Ref<T> Get() const {
    T* component = object_->Find<T>();
    if (!component) ThrowMissing(typeid(T));
    return component;
  }
  template <class T>
  operator Ref<T>() const {
    if constexpr (std::same_as<T, Object>) {
      return object_;
    } else {
      return Get<T>();
    }
  }
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) const {
    return object_->Add<T>(std::forward<Args>(args)...);
  }
  Node Child(std::string_view name) const;

  // New children, centred on this one.
  Node Group(std::string name, Vec2 size = {}) const;
  // At its native size, and sliced if the picture has borders.
  Node Image(std::string name, SpriteRef sprite = {}) const;
  Node Image(std::string name, std::string_view picture) const {
    return Image(std::move(name), Assets::Sprite(picture));
  }
  // Without limits until it is given a size; then it shrinks to fit.
  Node Label(std::string name, const TextStyle& textStyle, std::string_view text = {}) const;

  // Place.
  Node At(float x, float y) const;
  // From an edge or corner of the parent, such as Align::kTop.
  Node Pin(Vec2 anchor, float x, float y) const;
  Node Pivot(Vec2 pivot) const;
  Node Size(float width, float height) const;
  // Stretches over the parent, less margins.
  Node Fill(float margin = 0) const { return Fill(margin, margin, margin, margin); }
  Node Fill(float left, float bottom, float right, float top) const;
  // Stretches sideways only; call it after Pin.
  Node FillWidth(float height, float margin = 0) const;
  Node Scale(float scale) const;
  Node Angle(float degrees) const;
  Node Inactive() const;
  // Lays it out by `fit` now and at each new shape of the screen, for what depends on the screen itself.
  Node FitsScreen(std::function<void(Node)> fit) const;

  // Of anything drawn.
  Node Tint(Color color) const;
  Node CatchPresses() const;
  // For the rearmost picture of a screen that covers all others, which are then not drawn.
  Node Backdrop() const;
  // For a backdrop that is lifted to show the screen it covered: the game waits behind it until that screen's pictures
  // are at hand.
  Node Curtain() const;
  // Of an image: the largest that fits this box, whatever picture it is given; or repeated over its rectangle.
  Node Fit(float width, float height) const;
  Node Tiled() const;
  // Of a label.
  Node Wrap(float width, float height) const;
  Node Aligned(Vec2 alignment) const;

  // Gives it a canvas group: opaque and taking input, or transparent and not.
  Node Shown() const;
  Node Hidden() const;
  // Gives it an animator.
  Node Plays(AnimatorControllerRef controller) const;
  // Give it a layout group.
  Node Row(float spacing) const { return Arranged(LayoutGroup::Kind::Row, Vec2(spacing)); }
  Node Column(float spacing) const { return Arranged(LayoutGroup::Kind::Column, Vec2(spacing)); }
  Node Grid(int columns, Vec2 cellSize, Vec2 spacing) const;

  // Of a button of the kit.
  Node OnPress(Action action) const;
  template <class Owner, class Function>
  Node OnPress(const Owner& owner, Function function) const {
    return OnPress(Action(owner, std::move(function)));
  }
  Node Face() const { return Child("Face"); }
  Node Caption() const { return Face().Child("Caption"); }

 private:
  Node Arranged(LayoutGroup::Kind kind, Vec2 spacing) const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  ObjectRef object_;
};

}  // namespace korva
