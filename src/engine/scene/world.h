// All objects of the running app: making, copying, finding and destroying them, and running their handlers.
#pragma once

#include "engine/scene/object.h"

namespace korva {

class World {
 public:
  // Holds the open scene and, after it, what is kept across scene loads.
  static Object& Root();
  static Object& SceneRoot();
  static int ObjectCount();

  // Runs `build`. What it makes wakes when it has returned, and so with all its fields wired.
  static void Build(const std::function<void()>& build);
  // Copies the subtree under `parent`. References into the subtree follow the copy.
  static ObjectRef Copy(const Object& original, ObjectRef parent);
  static void KeepAcrossScenes(ObjectRef object);
  // Both take effect at the end of the frame.
  static void DestroyObject(ObjectRef object);
  static void DestroyComponent(Ref<Component> component);

  // In edit mode nothing wakes and a frame runs only EditorUpdate. Leaving it starts play.
  static bool IsEditing();
  static void SetEditing(bool isEditing);
  // Tells a component that one of its values was changed by whoever edits the scene.
  static void Validate(Ref<Component> component);

  // The steps of a frame, for App.
  static void RunStarts();
  static void Run(Phase phase);
  static void NotifyPause(bool isPaused);
  static void NotifyScreenResize();
  static void FlushDestroyed();
  static void ClearScene();
  static void Clear();

 private:
  friend class Component;
  friend class Object;

  static void Open();
  static bool DeferWhileBuilding(Object& object);
  static void QueueStart(Component& component);
  static std::unique_ptr<Object> CopyTree(const Object& original);
};

// A template is a function that builds an object under a parent and returns its main part.
template <class T>
using Template = std::function<Ref<T>(ObjectRef parent)>;

template <class T>
Ref<T> Instantiate(const Template<T>& prefab, ObjectRef parent) {
  Ref<T> made;
  World::Build([&] { made = prefab(parent); });
  return made;
}

// Copies the object of `original` under `parent`, and returns the counterpart of `original`.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, ObjectRef parent) {
  const ObjectRef copy = World::Copy(*ObjectRef(original), parent);
  if constexpr (std::same_as<T, Object>) {
    return copy;
  } else {
    return copy->Find<T>();
  }
}

inline void Destroy(ObjectRef object) { World::DestroyObject(object); }
void DestroyChildren(ObjectRef parent);

// Every component of a type on an active object, in hierarchy order.
template <class T>
std::vector<Ref<T>> FindObjectsOfType() {
  auto all = World::Root().FindAllInChildren<T>();
  std::erase_if(all, [](const Ref<T>& each) { return !each->object()->IsActiveInHierarchy(); });
  return all;
}

template <class T>
Ref<T> FindObjectOfType() {
  const auto all = FindObjectsOfType<T>();
  return all.empty() ? Ref<T>() : all.front();
}

}  // namespace korva
