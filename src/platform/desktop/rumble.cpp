/*
 * Plays a haptic as one timed pulse on the first device found that can rumble. The first call to
 * play does the searching; if that finds none, it is not repeated and later calls do nothing.
 */
#include "platform/rumble.h"

#include <utility>

#include "platform/sdl_subsystem.h"

namespace korva {
namespace {

struct Pulse {
  float strength;
  Uint32 milliseconds;
};

Pulse PulseOf(HapticType type) {
  switch (type) {
    case HapticType::Selection: return {0.25f, 20};
    case HapticType::Light: return {0.35f, 30};
    case HapticType::Default:
    case HapticType::Medium: return {0.6f, 45};
    case HapticType::Heavy: return {1, 70};
    case HapticType::Success: return {0.55f, 120};
    case HapticType::Warning: return {0.75f, 160};
    case HapticType::Failure: return {0.9f, 240};
    case HapticType::Vibrate: return {1, 400};
  }
  // Reached only by a value outside the enum: no strength, no length.
  return {};
}

}  // namespace

void Rumble::Play(HapticType type) {
  if (!std::exchange(hasSearched_, true)) Connect();
  if (!device_) return;
  const Pulse pulse = PulseOf(type);
  SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(device_.get()), pulse.strength, pulse.milliseconds);
}

void Rumble::Connect() {
  subsystem_ = StartSdl(SDL_INIT_HAPTIC);
  for (int i = 0; subsystem_ && !device_ && i < SDL_NumHaptics(); ++i) {
    SDL_Haptic* const device = SDL_HapticOpen(i);
    if (!device) continue;
    device_.reset(device, SDL_HapticClose);
    // Dropping the only reference closes the device, and leaves device_ empty so that the loop
    // tries the next.
    if (SDL_HapticRumbleInit(device) != 0) device_.reset();
  }
}

}  // namespace korva
