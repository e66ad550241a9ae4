// The game's clock. It moves only with frames, so simulated play and real play are the same.
#pragma once

#include <cstdint>

namespace korva::Time {

inline constexpr float kFixedStep = 0.02f;
inline constexpr float kLongestFrame = 0.25f;
// Frame times are inexact, and sixty of them must still make up a second.
inline constexpr float kTolerance = 1e-4f;

// Game time follows the scale; unscaled time does not.
float Delta();
float UnscaledDelta();
double Now();
double UnscaledNow();
std::uint64_t Frame();

float Scale();
void SetScale(float scale);

// Frames a second that the main loop should not exceed; 0 for no limit.
int FrameRateCap();
void SetFrameRateCap(int framesPerSecond);

// For App: begins a frame, and hands out its physics steps one by one.
void Advance(float seconds);
bool TakeFixedStep();

}  // namespace korva::Time
