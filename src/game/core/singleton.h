// How controllers are reached. Neither base keeps its object across scene loads, and neither creates one.
#pragma once

#include "engine/scene/world.h"

namespace korva {

// A controller of which there is one: it is found by type on first use, and a second one destroys its object.
template <class T, class Base = Component>
class Singleton : public Base {
 public:
  static Ref<T> Instance() {
    if (!mInstance) mInstance = FindObjectOfType<T>();
    return mInstance;
  }
  static bool HasInstance() { return static_cast<bool>(mInstance); }

  void Awake() override {
    if (mInstance && mInstance != this) return World::DestroyObject(this->object());
    mInstance = static_cast<T*>(this);
  }
  void OnDestroy() override { Destroy(); }

  void Destroy() {
    if (mInstance == this) mInstance = {};
  }

 private:
  static inline Ref<T> mInstance;
};

// A controller that decides for itself, when it wakes, whether it becomes the instance.
template <class T>
class SelfRegistering : public Component {
 public:
  static Ref<T> Instance() { return instance; }

 protected:
  void Register() { instance = static_cast<T*>(this); }

  // The first one stays for the whole run; a later one destroys its object.
  void RegisterForTheRun() {
    World::KeepAcrossScenes(object());
    instance ? Destroy(object()) : Register();
  }

 private:
  static inline Ref<T> instance;
};

}  // namespace korva
