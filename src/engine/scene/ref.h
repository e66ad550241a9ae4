// Ref<T>: how anything but its owner holds an object or a component. It is a slot and a generation, so it turns null
// when its target is destroyed, and using it then throws instead of touching freed memory.
#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace korva {

class Component;
class Entity;
class Object;

struct EntityId {
  std::uint32_t slot = 0, generation = 0;
  bool operator==(const EntityId&) const = default;
};

// The slots behind every Ref. Slot 0 is always empty, and generations are never reused.
class EntityTable {
 public:
  static Entity* Find(EntityId id) {
    const Slot& slot = slots_[id.slot];
    return slot.generation == id.generation ? slot.entity : nullptr;
  }
  static EntityId Reserve();
  static void Bind(EntityId id, Entity& entity);
  static void Release(EntityId id);

  // While a subtree is being copied, a Ref that is copied with it is led from each original to its copy.
  using Redirects = std::vector<std::pair<EntityId, EntityId>>;
  static void SetRedirects(const Redirects* redirects) { redirects_ = redirects; }
  static EntityId Copied(EntityId id) { return redirects_ ? Redirect(id) : id; }

  [[noreturn]] static void ThrowNull(const std::type_info& type);

 private:
  struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
  };
  static EntityId Redirect(EntityId id);

  static inline std::vector<Slot> slots_{Slot{nullptr, 0}};
  static inline std::vector<std::uint32_t> free_;
  static inline const Redirects* redirects_ = nullptr;
};

// What a Ref can point at.
class Entity {
 public:
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() { EntityTable::Release(id_); }
  EntityId id() const { return id_; }

 protected:
  Entity() = default;
  Entity(const Entity&) {}

 private:
  friend class EntityTable;
  EntityId id_;
};

// T may be incomplete wherever the Ref is only stored, copied or tested.
template <class T>
class Ref {
  // A component stands for its object wherever an object is asked for.
  template <class U>
  static constexpr bool kIsPartOf = std::same_as<T, Object>&& std::derived_from<U, Component>;

 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const Ref& other) : id_(EntityTable::Copied(other.id_)) {}
  Ref& operator=(const Ref&) = default;

  template <class U>
  requires std::convertible_to<U*, T*> || kIsPartOf<U> Ref(U* target) {
    if (!target) return;
    if constexpr (std::convertible_to<U*, T*>) {
      id_ = target->id();
    } else {
      id_ = target->object()->id();
    }
  }

  template <class U>
  requires(!std::same_as<U, T> && (std::convertible_to<U*, T*> || kIsPartOf<U>)) Ref(const Ref<U>& other)
      : Ref(other.get()) {}

  explicit operator bool() const { return EntityTable::Find(id_) != nullptr; }
  T* get() const { return static_cast<T*>(EntityTable::Find(id_)); }
  T* operator->() const {
    T* target = get();
    if (!target) EntityTable::ThrowNull(typeid(T));
    return target;
  }
  T& operator*() const { return *operator->(); }

  EntityId id() const { return id_; }
  // All null Refs are equal.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return EntityTable::Find(id_) == EntityTable::Find(other.id());
  }
  bool operator==(const Entity* other) const { return EntityTable::Find(id_) == other; }

 private:
  EntityId id_;
};

template <class T>
Ref(T*) -> Ref<T>;

using ObjectRef = Ref<Object>;

}  // namespace korva
