// Lays out what depends on the screen's shape itself rather than on a parent's rectangle, such as a choice that only a
// long screen has room for: at once when given its fitting, and again at each new shape, also while inactive. One that
// has never been active fits when it first is; so a fitting that hides things hides other objects than its own.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace korva {

class ScreenFit : public Component {
 public:
  // Runs `fit` now and whenever the screen takes a new shape.
  void Fit(std::function<void()> fit);

  // One that never woke fits when it is first enabled.
  void OnEnable() override;
  void OnScreenResize() override { Refit(); }

 private:
  void Refit();

  std::function<void()> fit_;
  Vec2 fittedTo_{0};
};

}  // namespace korva
