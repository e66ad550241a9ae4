// The base of all behaviour. A component wakes once, when its object is first active; then it is enabled; it starts
// before its first frame. Override the handlers publicly: only a class that overrides a per-frame one is called for it.
#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/callback.h"
#include "engine/scene/routine.h"

namespace korva {

// The per-frame handlers of a component.
enum class Phase { FixedUpdate, Update, Animate, Layout, EditorUpdate, Count };

class Canvas;
class CanvasGroup;
class RectMask;
class Renderer;

// The kinds of component that drawing and the pointer ask every object for. An object keeps them at hand.
enum class Role { Renderer, CanvasGroup, Canvas, RectMask, None };

template <class T>
inline constexpr Role kRoleOf = std::is_base_of_v<Renderer, T>      ? Role::Renderer
                                : std::is_base_of_v<CanvasGroup, T> ? Role::CanvasGroup
                                : std::is_base_of_v<Canvas, T>      ? Role::Canvas
                                : std::is_base_of_v<RectMask, T>    ? Role::RectMask
                                                                    : Role::None;

class Component : public Entity {
 public:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // Only after Awake.
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnValidate() {}  // A value was changed while editing.
  // The screen has taken a new shape. Every awake component hears of it, active or not, in hierarchy order, at the
  // start of the frame, before its input. What a fresh scene load lays out once is to be laid out again here.
  virtual void OnScreenResize() {}

  virtual void FixedUpdate() {}   // Before each physics step.
  virtual void Update() {}        // Each frame, before delayed calls, routines and tweens.
  virtual void Animate() {}       // Each frame, after the tweens.
  virtual void Layout() {}        // Each frame, last before drawing.
  virtual void EditorUpdate() {}  // Each frame in edit mode, where nothing else runs.

  Object* object() const { return object_; }
  bool IsEnabled() const { return isEnabled_; }
  void SetEnabled(bool isEnabled);
  bool IsActiveAndEnabled() const { return isRunning_; }

  // Delayed calls are known by their member function, run in game time, and go on while the object is inactive.
  template <class T>
  void Invoke(void (T::*method)(), float delay) {
    Schedule(static_cast<Method>(method), delay, 0);
  }
  template <class T>
  void InvokeRepeating(void (T::*method)(), float delay, float interval) {
    Schedule(static_cast<Method>(method), delay, interval);
  }
  template <class T>
  void CancelInvoke(void (T::*method)()) {
    Unschedule(static_cast<Method>(method));
  }
  void CancelInvoke() { Unschedule(nullptr); }

  // Runs the routine up to its first wait. It stops for good when the object is deactivated.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId routine);
  void StopAllCoroutines();

  using Method = void (Component::*)();

 protected:
  Component() = default;
  // A copy has the original's fields and a life cycle of its own.
  Component(const Component& other) : Entity(other), traits_(other.traits_), isEnabled_(other.isEnabled_) {}

 private:
  friend class Object;
  friend class World;

  // What the engine needs to know of a concrete class.
  struct Traits {
    std::array<bool, static_cast<int>(Phase::Count)> handles;
    Component* (*copy)(const Component&);
    Role role;
  };
  template <class T>
  static Component* CopyOf(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>) return new T(static_cast<const T&>(original));
    return nullptr;
  }
  template <class M>
  static constexpr bool kOverrides = !std::is_same_v<M, Method>;
  template <class T>
  static constexpr Traits kTraitsOf{
      {kOverrides<decltype(&T::FixedUpdate)>, kOverrides<decltype(&T::Update)>, kOverrides<decltype(&T::Animate)>,
       kOverrides<decltype(&T::Layout)>, kOverrides<decltype(&T::EditorUpdate)>},
      &CopyOf<T>,
      kRoleOf<T>};

  void Schedule(Method method, float delay, float interval);
  void Unschedule(Method method);
  // Wakes, enables or disables the component to match its flag and its object.
  void Settle();
  // Ends the life cycle for good. False when it had ended already.
  bool Finish();
  void Call(Method handler);

  Object* object_ = nullptr;
  const Traits* traits_ = nullptr;
  bool isEnabled_ = true, isAwake_ = false, isRunning_ = false, isStarted_ = false, isDoomed_ = false;
  bool isFinished_ = false;
};

}  // namespace korva
