/*
 * Maps time to progress, by a formula picked from an enum or by cubic pieces between authored
 * keys. A piece takes its end slopes from SlopeAt. Neighbours share the slope at their common key,
 * so they join without a kink.
 */
#include "engine/tween/ease.h"

#include <numbers>

namespace korva {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Square(float x) { return x * x; }

// Dips to about -0.1 before it rises, since the bracket is negative until t is near 0.63.
float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float OutBounce(float t) {
  const float x = t * 2.75f;
  if (x < 1) return Square(x);
  if (x < 2) return Square(x - 1.5f) + 0.75f;
  if (x < 2.5f) return Square(x - 2.25f) + 0.9375f;
  return Square(x - 2.625f) + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are answered apart because a formula may miss them: easeOutElastic would come to
  // about 1.0005 at t = 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::linear: return t;
    case Ease::step: return 0;
    case Ease::easeInQuad: return Square(t);
    case Ease::easeOutQuad: return 1 - Square(1 - t);
    case Ease::easeInOutQuad: return t < 0.5f ? 2 * Square(t) : 1 - 2 * Square(1 - t);
    case Ease::easeOutQuart: return 1 - Square(Square(1 - t));
    case Ease::easeInOutSine: return (1 - std::cos(kPi * t)) / 2;
    case Ease::easeInBack: return InBack(t);
    case Ease::easeOutBack: return 1 - InBack(1 - t);
    case Ease::easeOutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / 0.3f);
    case Ease::easeOutBounce: return OutBounce(t);
  }
  return t;
}

// The harmonic mean of the neighbouring chords keeps a run of rising keys rising.
float Curve::SlopeAt(std::size_t key) const {
  // Needs two keys or more, at different times. Chords of 1 and 3 give a slope of 1.5; a peak or a
  // valley gives 0.
  const auto chord = [&](std::size_t i) { return (keys_[i + 1].y - keys_[i].y) / (keys_[i + 1].x - keys_[i].x); };
  if (key == 0) return chord(0);
  if (key + 1 == keys_.size()) return chord(key - 1);
  const float before = chord(key - 1), after = chord(key);
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return time;
  if (time <= keys_.front().x) return keys_.front().y;
  if (time >= keys_.back().x) return keys_.back().y;
  // Time now lies strictly between the first and last key, so the search stops before the end of
  // the list.
  std::size_t i = 0;
  while (keys_[i + 1].x < time) ++i;
  const float span = keys_[i + 1].x - keys_[i].x, t = (time - keys_[i].x) / span;
  const float bend = t * (1 - t) * span * ((1 - t) * SlopeAt(i) - t * SlopeAt(i + 1));
  return Lerp(keys_[i].y, keys_[i + 1].y, t * t * (3 - 2 * t)) + bend;
}

}  // namespace korva
