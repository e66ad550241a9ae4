// The states of an animator and the ways between them. Any number of animators may share one.
//
//   overlay->Add<Animator>(MakeController({
//       AnimatorState("Idle"),
//       AnimatorState("Shake").X({{0, 0}, {0.1f, -20}, {0.2f, 20}, {0.3f, 0}}).Then("Idle"),
//   }));
#pragma once

#include <memory>

#include "engine/animator/animator_state.h"

namespace korva {

// Taken as soon as the trigger or bool `when` has the value `is`.
struct AnimatorTransition {
  std::string from;  // Empty for any state.
  std::string to;
  std::string when;
  bool is = true;
};

struct AnimatorController {
  std::vector<AnimatorState> states;  // The first is the default.
  std::vector<AnimatorTransition> transitions;
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

inline AnimatorControllerRef MakeController(std::vector<AnimatorState> states,
                                            std::vector<AnimatorTransition> transitions = {}) {
  return std::make_shared<AnimatorController>(AnimatorController{std::move(states), std::move(transitions)});
}

}  // namespace korva
