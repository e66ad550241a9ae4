#include "engine/animator/animator_state.h"

namespace korva {

float AnimatorState::Track::Apply(float rest, float time) const {
  const float value = curve.Evaluate(time);
  if (channel <= Channel::Angle) return rest + value;
  return channel <= Channel::Alpha ? rest * value : Lerp(rest, tint, value);
}

AnimatorState& AnimatorState::Loop() {
  isLooping_ = true;
  return *this;
}

AnimatorState& AnimatorState::Then(std::string next) {
  next_ = std::move(next);
  return *this;
}

AnimatorState& AnimatorState::On(std::string path) {
  path_ = std::move(path);
  return *this;
}

AnimatorState& AnimatorState::Tint(Color color, const Curve& amount) {
  return Add(Channel::Red, amount, color.r).Add(Channel::Green, amount, color.g).Add(Channel::Blue, amount, color.b);
}

AnimatorState& AnimatorState::Add(Channel channel, const Curve& curve, float tint) {
  tracks_.push_back({path_, channel, curve, tint});
  length_ = std::max(length_, curve.EndTime());
  return *this;
}

}  // namespace korva
