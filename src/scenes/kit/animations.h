// Endless small motions, for Node::Plays. They are relative to the object's own place, angle and scale.
#pragma once

#include "engine/animator/animator_controller.h"

namespace korva::kit {

AnimatorControllerRef Pulsing(float peak = 1.06f, float period = 1.1f);
AnimatorControllerRef Bobbing(float height = 12, float period = 1.6f);
AnimatorControllerRef Swaying(float degrees = 5, float period = 2);
// A quick shake and a rest, to draw the eye.
AnimatorControllerRef Wiggling(float period = 2);
// Clockwise.
AnimatorControllerRef Turning(float period = 14);

}  // namespace korva::kit
