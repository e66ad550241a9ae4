/*
 * Keeps the tree of objects and brings the life cycle of their components in line with it. A child
 * changes hands as a unique_ptr that Detach gives and Adopt takes; neither touches activity, so
 * Create and SetParent finish with Settle. Settle then goes over the subtree twice, for flags and
 * for components. Matrices and rectangles are worked out anew at each call, so the old place must
 * be read before a move.
 */
#include "engine/scene/object.h"

#include <stdexcept>

#include "engine/core/toolchain.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace korva {

ObjectRef Object::Create(std::string name, ObjectRef parent) {
  Object& owner = parent ? *parent : World::SceneRoot();
  Object* object = new Object;
  EntityTable::Bind(EntityTable::Reserve(), *object);
  object->name = std::move(name);
  object->layer = owner.layer;
  owner.Adopt(std::unique_ptr<Object>(object));
  object->Settle();
  return object;
}

ObjectRef Object::FindChild(std::string_view childName) const {
  for (const auto& child : children_) {
    if (child->name == childName) return child.get();
  }
  return {};
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Object::SetParent(ObjectRef newParent, bool keepWorldPlace) {
  Object& owner = newParent ? *newParent : World::SceneRoot();
  if (owner.IsWithin(*this)) throw std::invalid_argument(Path() + " cannot be put under itself");
  const Affine local = owner.WorldMatrix().IsFlat() ? Affine{} : owner.WorldMatrix().Inverse() * WorldMatrix();
  const Vec3 position = Position();
  owner.Adopt(Detach());
  if (keepWorldPlace) {
    SetPosition(position);
    // The angle is that of the x column, the lengths of the columns give the scale, and a
    // mirroring goes to y by the determinant's sign. Columns (0, 2) and (-3, 0) give 90 degrees
    // and a scale of 2 by 3.
    if (!local.IsFlat()) SetAngle(glm::degrees(std::atan2(local.x.y, local.x.x)));
    localScale = {glm::length(local.x), std::copysign(glm::length(local.y), local.Determinant()), localScale.z};
  }
  Settle();
}

// Needs a parent. The index counts places once the object is out of the list: with four children,
// 9 is clamped to 3, the end.
void Object::SetSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  Object* const owner = parent_;
  auto self = Detach();
  parent_ = owner;
  siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), std::move(self));
}

std::string Object::Path() const {
  // The two levels above a scene's own objects are the engine's.
  const bool isAtTop = !parent_ || !parent_->parent_ || !parent_->parent_->parent_;
  return isAtTop ? name : parent_->Path() + "/" + name;
}

void Object::SetActive(bool isActive) {
  if (std::exchange(isActive_, isActive) != isActive) Settle();
}

void Object::SetLocalPosition(Vec3 position) { anchoredPosition = position - AnchorPoint(ParentRect()); }

Vec3 Object::Position() const {
  float z = 0;
  for (const Object* each = this; each; each = each->parent_) z += each->anchoredPosition.z;
  return {WorldMatrix().origin, z};
}

// Position() adds z up along the hierarchy, so the parent's comes off here: for 5 under a parent
// at 3, 2 is stored.
void Object::SetPosition(Vec3 position) {
  const Affine frame = parent_->WorldMatrix();
  if (!frame.IsFlat()) SetLocalPosition(Vec3(frame.Inverse() * Vec2(position), position.z - parent_->Position().z));
}

void Object::SetEulerAngles(Vec3 degrees) {
  eulerAngles_ = degrees;
  // LocalMatrix reads the heading and not the angles, so the two must change together.
  heading_ = Affine::Heading(degrees.z);
}

Affine Object::WorldMatrix() const {
  struct Frame {
    Affine matrix;
    Rect rect;
    // Goes up to the root first, then carries matrix and rectangle down together, since a
    // stretched object needs its parent's rectangle, which may depend on the one above.
    static Frame Of(const Object* object) {
      if (!object) return {};
      const Frame outer = Of(object->parent_);
      return {outer.matrix * object->LocalMatrix(outer.rect), object->LocalRect(outer.rect)};
    }
  };
  return Frame::Of(this).matrix;
}

void Object::Attach(std::unique_ptr<Component> component, EntityId id) {
  EntityTable::Bind(id, *component);
  component->object_ = this;
  NoteRole(*component);
  components_.push_back(std::move(component));
}

void Object::Remove(const Component& component) {
  std::erase_if(components_, [doomed = &component](const auto& each) { return each.get() == doomed; });
  // The roles are bare pointers and may point at what was just destroyed, so they are noted
  // afresh; a second renderer then becomes the first.
  roles_ = {};
  hasSeveralRenderers_ = false;
  for (const auto& each : components_) NoteRole(*each);
}

void Object::NoteRole(Component& component) {
  const Role role = component.traits_->role;
  if (role == Role::None) return;
  Component*& first = roles_[static_cast<int>(role)];
  if (first && role == Role::Renderer) hasSeveralRenderers_ = true;
  if (!first) first = &component;
}

void Object::Adopt(std::unique_ptr<Object> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
}

// Needs a parent whose list holds this object. The result is its only owner, so dropping it
// destroys the object.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = std::exchange(parent_, nullptr)->children_;
  const auto place = ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  auto self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Object::Settle() {
  if (World::DeferWhileBuilding(*this)) return;
  UpdateActivity();  // First for the whole subtree, so that what wakes sees all that wakes with it.
  SettleComponents();
}

void Object::UpdateActivity() {
  // The walk goes downward, so the parent's flag is already the new one.
  const bool isActive = isActive_ && (!parent_ || parent_->isActiveInHierarchy_);
  if (std::exchange(isActiveInHierarchy_, isActive) && !isActive) Scheduler::StopRoutinesOn(*this);
  for (const auto& child : children_) child->UpdateActivity();
}

// The handlers may add components and add or move children, hence the indexes and the second look at a place.
void Object::SettleComponents() {
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Settle();
  for (std::size_t i = 0; i < children_.size();) {
    Object* const child = children_[i].get();
    child->SettleComponents();
    // If A of A, B, C leaves while it settles, B now stands at 0, so i stays and B is not skipped.
    if (i < children_.size() && children_[i].get() == child) ++i;
  }
}

}  // namespace korva
