/*
 * Builds controllers of a single looping state, each moving one object by curves of time and
 * value. Every curve ends on a value that looks the same as its first, so the loop has no visible
 * jump.
 */
#include "scenes/kit/animations.h"

namespace korva::kit {
namespace {

// From `rest` to `peak` and back, slowing at both.
Curve Wave(float rest, float peak, float period) {
  // A cosine wave has covered about 9.5% of its way after a tenth of its period, so these two
  // extra keys keep the curve close to one. From 1 to 1.06 the shoulder is about 1.0057.
  const float shoulder = Lerp(rest, peak, 0.095f);
  return {{0, rest}, {period * 0.1f, shoulder}, {period / 2, peak}, {period * 0.9f, shoulder}, {period, rest}};
}

}  // namespace

AnimatorControllerRef Pulsing(float peak, float period) {
  return MakeController({AnimatorState("Pulse").Loop().Scale(Wave(1, peak, period))});
}

AnimatorControllerRef Bobbing(float height, float period) {
  return MakeController({AnimatorState("Bob").Loop().Y(Wave(0, height, period))});
}

AnimatorControllerRef Swaying(float degrees, float period) {
  return MakeController({AnimatorState("Sway").Loop().Angle(Wave(-degrees, degrees, period))});
}

AnimatorControllerRef Wiggling(float period) {
  // The shake is over at 0.55 seconds and the rest of the period is the pause, so the period must
  // be longer than that.
  return MakeController({AnimatorState("Wiggle")
                             .Loop()
                             .Angle({{0, 0}, {0.1f, 10}, {0.25f, -10}, {0.4f, 6}, {0.55f, 0}, {period, 0}})
                             .Scale({{0, 1}, {0.2f, 1.12f}, {0.55f, 1}, {period, 1}})});
}

AnimatorControllerRef Turning(float period) {
  return MakeController({AnimatorState("Turn").Loop().Angle({{0, 0}, {period, -360}})});
}

}  // namespace korva::kit
