// Plays the states of a controller on its object, in game time. What it animates goes back to rest when the state
// changes or the animator is disabled; a value that somebody else sets meanwhile becomes the new rest.
#pragma once

#include <map>

#include "engine/animator/animator_controller.h"
#include "engine/scene/component.h"

namespace korva {

class Animator : public Component {
 public:
  explicit Animator(AnimatorControllerRef controller = {}) { SetController(std::move(controller)); }

  float speed = 1;
  // Otherwise disabling it clears the parameters, and it starts again from the default state.
  bool keepStateOnDisable = false;

  const AnimatorControllerRef& controller() const { return controller_; }
  // Another controller starts from its default state.
  void SetController(AnimatorControllerRef controller);

  // There is one layer, which is 0 or -1. An empty name does nothing; an unknown one is logged as an error.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
  // Empty without a controller.
  std::string_view StateName() const;
  // 1 at the end of the state, where it stays unless the state loops.
  float NormalizedTime() const;

  // A trigger is a bool that the transition which it causes clears.
  void SetTrigger(std::string_view name) { parameters_[std::string(name)] = Parameter::Triggered; }
  void ResetTrigger(std::string_view name) { SetBool(name, false); }
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  void Animate() override;
  void OnDisable() override;

 private:
  enum class Parameter { Off, On, Triggered };
  // What one track of the current state writes to.
  struct Binding {
    const AnimatorState::Track* track;
    ObjectRef target;
    float rest, written;
  };

  void Restart();
  void Enter(const AnimatorState* state);
  void TakeTransition();
  void Bind();
  void ReturnToRest();

  AnimatorControllerRef controller_;
  const AnimatorState* state_ = nullptr;
  float time_ = 0;
  bool isBound_ = false;
  std::vector<Binding> bindings_;
  std::map<std::string, Parameter, std::less<>> parameters_;
};

}  // namespace korva
