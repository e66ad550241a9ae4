/*
 * Keeps game time, unscaled time and physics time in one state for each run. Advance moves the
 * first two by a frame; TakeFixedStep then moves physics time after game time, one step for each
 * call that returns true.
 */
#include "engine/scene/time.h"

#include <algorithm>

#include "engine/core/per_run.h"

namespace korva::Time {
namespace {

struct State {
  float delta = 0, unscaledDelta = 0, scale = 1;
  double now = 0, unscaledNow = 0, fixedNow = 0;
  std::uint64_t frame = 0;
  int frameRateCap = 0;
};
PerRun<State> time;

}  // namespace

float Delta() { return time->delta; }
float UnscaledDelta() { return time->unscaledDelta; }
double Now() { return time->now; }
double UnscaledNow() { return time->unscaledNow; }
std::uint64_t Frame() { return time->frame; }
float Scale() { return time->scale; }
void SetScale(float scale) { time->scale = scale; }
int FrameRateCap() { return time->frameRateCap; }
void SetFrameRateCap(int framesPerSecond) { time->frameRateCap = framesPerSecond; }

void Advance(float seconds) {
  // A stall of 2 seconds counts as 0.25, which bounds the physics steps that one frame can owe at
  // a given scale.
  time->unscaledDelta = std::clamp(seconds, 0.f, kLongestFrame);
  time->delta = time->unscaledDelta * time->scale;
  time->unscaledNow += time->unscaledDelta;
  time->now += time->delta;
  ++time->frame;
}

bool TakeFixedStep() {
  // With 0.05 seconds of game time there are two steps, to 0.02 and 0.04; the remaining 0.01 waits
  // for a later frame.
  if (time->fixedNow + kFixedStep > time->now + kTolerance) return false;
  time->fixedNow += kFixedStep;
  return true;
}

}  // namespace korva::Time
