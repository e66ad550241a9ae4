// Easing functions and authored curves: both turn the fraction of the time into the fraction of the way.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace korva {

KORVA_ENUM(Ease, linear, step, easeInQuad, easeOutQuad, easeInOutQuad, easeOutQuart, easeInOutSine, easeInBack,
           easeOutBack, easeOutElastic, easeOutBounce)

// 0 at t <= 0 and exactly 1 at t >= 1.
float Evaluate(Ease ease, float t);

// A smooth curve through (time, value) keys that never overshoots them. Without keys it is the identity.
class Curve {
 public:
  Curve() = default;
  Curve(std::initializer_list<Vec2> keys) : keys_(keys) {}

  // After the keys it has, in time too.
  void AddKey(float time, float value) { keys_.emplace_back(time, value); }

  float Evaluate(float time) const;
  bool IsEmpty() const { return keys_.empty(); }
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().x; }

 private:
  float SlopeAt(std::size_t key) const;

  std::vector<Vec2> keys_;
};

}  // namespace korva
