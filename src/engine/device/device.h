// What the device knows of its surroundings, and its vibration motor.
#pragma once

#include <functional>
#include <string>

#include "engine/core/enum.h"

namespace korva {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

KORVA_ENUM(HapticType, Warning, Failure, Success, Light, Medium, Heavy, Default, Vibrate, Selection)

namespace Device {

// Two capital letters, such as "US".
const std::string& Region();
void SetRegion(std::string region);

// Without a probe the network is a local one.
using NetworkProbe = std::function<Reachability()>;
Reachability Network();
void SetNetworkProbe(NetworkProbe probe);
inline void SetNetwork(Reachability fixed) {
  SetNetworkProbe([fixed] { return fixed; });
}

// Without a motor nothing is felt.
using HapticMotor = std::function<void(HapticType)>;
void PlayHaptic(HapticType type);
void SetHapticMotor(HapticMotor motor);

}  // namespace Device
}  // namespace korva
