/*
 * Keeps the region and two callbacks in one state, and looks the callbacks up at each call, so a
 * new one takes effect at once.
 */
#include "engine/device/device.h"

#include "engine/core/per_run.h"

namespace korva::Device {
namespace {

struct State {
  std::string region;
  NetworkProbe probe;
  HapticMotor motor;
};
PerRun<State> device;

}  // namespace

const std::string& Region() { return device->region; }
void SetRegion(std::string region) { device->region = std::move(region); }

// An empty function counts as no probe; calling it would throw std::bad_function_call.
Reachability Network() { return device->probe ? device->probe() : Reachability::ViaLocalAreaNetwork; }
void SetNetworkProbe(NetworkProbe probe) { device->probe = std::move(probe); }

void PlayHaptic(HapticType type) {
  if (device->motor) device->motor(type);
}
void SetHapticMotor(HapticMotor motor) { device->motor = std::move(motor); }

}  // namespace korva::Device
