// A node of the scene: a name, a place, children and components, which it owns.
//
// Every object has a rectangle, which only the UI uses. Its anchors are fractions of the parent's rectangle, and
// `anchoredPosition` is measured from them, so under a parent of no size it is simply the local position. Nothing
// derived is cached, so a position or size can be read at any time.
#pragma once

#include <span>
#include <string>

#include "engine/scene/component.h"

namespace korva {

class Object final : public Entity {
 public:
  // Without a parent the object goes to the top of the open scene. It starts on its parent's layer.
  static ObjectRef Create(std::string name, ObjectRef parent = {});

  std::string name, tag;
  int layer = 0;

  Vec3 anchoredPosition{0};
  Vec3 localScale{1};
  Vec2 sizeDelta{0};  // The size, less the distance between the anchors.
  Vec2 pivot{0.5f}, anchorMin{0.5f}, anchorMax{0.5f};

  // Hierarchy.
  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  ObjectRef Child(int index) const { return children_.at(index).get(); }
  ObjectRef FindChild(std::string_view childName) const;
  bool IsWithin(const Object& ancestor) const;  // Also true for the object itself.
  void SetParent(ObjectRef newParent, bool keepWorldPlace = true);
  void SetSiblingIndex(int index);
  std::string Path() const;

  // Visits the object and everything under it, active or not, in hierarchy order.
  template <class Visitor>
  void Visit(Visitor&& visit) {
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visit);
  }

  bool IsActiveSelf() const { return isActive_; }
  bool IsActiveInHierarchy() const { return isActiveInHierarchy_; }
  void SetActive(bool isActive);
  // It goes at the end of this frame.
  bool IsDoomed() const { return isDoomed_ || (parent_ && parent_->IsDoomed()); }

  // Components. One added to a live object wakes at once, unless a template or scene is being built.
  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    component->traits_ = &Component::kTraitsOf<T>;
    Attach(std::unique_ptr<Component>(component), EntityTable::Reserve());
    Settle();
    return component;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // T may also be an interface that components implement. Renderer, CanvasGroup, Canvas and RectMask take no search.
  template <class T>
  T* Find() const {
    if constexpr (kIsRole<std::remove_const_t<T>>) {
      return static_cast<T*>(roles_[static_cast<int>(kRoleOf<T>)]);
    } else {
      for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
      }
      return nullptr;
    }
  }
  bool HasSeveralRenderers() const { return hasSeveralRenderers_; }
  template <class T>
  T* FindInParents() const {
    T* match = Find<T>();
    return match || !parent_ ? match : parent_->FindInParents<T>();
  }
  template <class T>
  std::vector<Ref<T>> FindAllInChildren() {
    std::vector<Ref<T>> all;
    Visit([&](Object& each) {
      for (const auto& component : each.components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) all.push_back(match);
      }
    });
    return all;
  }

  // Place. z only adds up along the hierarchy; it never decides what is drawn on top.
  Vec3 LocalPosition() const { return LocalPosition(ParentRect()); }
  void SetLocalPosition(Vec3 position);
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, 0)); }
  Vec3 Position() const;
  void SetPosition(Vec3 position);  // Does nothing under a parent that is scaled to nothing.
  void SetPosition(Vec2 position) { SetPosition(Vec3(position, 0)); }
  void SetScale(float uniform) { localScale = Vec3(uniform); }

  // Only the turn about z is drawn; x and y count for directions in space.
  float Angle() const { return eulerAngles_.z; }
  void SetAngle(float degrees) { SetEulerAngles({eulerAngles_.x, eulerAngles_.y, degrees}); }
  Vec3 EulerAngles() const { return eulerAngles_; }
  void SetEulerAngles(Vec3 degrees);

  Vec2 Size() const { return LocalRect().Size(); }
  void SetSize(Vec2 size) { sizeDelta += size - Size(); }
  // One that does not stretch between anchors has the same rectangle under any parent.
  Rect LocalRect() const { return LocalRect(anchorMin == anchorMax ? Rect{} : ParentRect()); }
  Affine WorldMatrix() const;
  Rect WorldRect() const { return WorldMatrix().Bounds(LocalRect()); }

  // For walks down the hierarchy, which have the parent's rectangle at hand.
  Rect LocalRect(const Rect& parentRect) const {
    const Vec2 size = sizeDelta + (anchorMax - anchorMin) * parentRect.Size();
    return {-size * pivot, size * (1.f - pivot)};
  }
  Vec3 LocalPosition(const Rect& parentRect) const { return anchoredPosition + AnchorPoint(parentRect); }
  Affine LocalMatrix(const Rect& parentRect) const {
    return Affine::From(LocalPosition(parentRect), heading_, localScale);
  }

 private:
  friend class World;

  template <class T>
  static constexpr bool kIsRole =
      std::same_as<T, Renderer> || std::same_as<T, CanvasGroup> || std::same_as<T, Canvas> || std::same_as<T, RectMask>;

  Object() = default;
  Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }
  // Where `anchoredPosition` is measured from.
  Vec3 AnchorPoint(const Rect& parentRect) const {
    return Vec3(parentRect.At(anchorMin + (anchorMax - anchorMin) * pivot), 0);
  }
  void Attach(std::unique_ptr<Component> component, EntityId id);
  void Remove(const Component& component);
  void NoteRole(Component& component);
  void Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  // Brings the subtree's life cycle in line with its flags, now or when the build that is under way ends.
  void Settle();
  void UpdateActivity();
  void SettleComponents();

  Vec3 eulerAngles_{0};
  Vec2 heading_{1, 0};
  bool isActive_ = true, isActiveInHierarchy_ = false, isDoomed_ = false, hasSeveralRenderers_ = false;
  std::array<Component*, static_cast<int>(Role::None)> roles_{};  // The first component of each role.
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace korva
