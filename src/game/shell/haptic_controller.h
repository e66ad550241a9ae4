// Haptic feedback, unless the player has switched it off.
#pragma once

#include "engine/device/device.h"
#include "game/core/global_controller.h"

namespace korva {

struct HapticController {
  static void TriggerHaptic(HapticType type) {
    if (GlobalController::IsHapticOn) Device::PlayHaptic(type);
  }
};

}  // namespace korva
