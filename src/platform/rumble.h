// Haptic feedback on the first device that can rumble, if there is one.
#pragma once

#include <memory>

#include "engine/device/device.h"

namespace korva {

class Rumble {
 public:
  // Looks for the device the first time, which keeps the search out of start-up.
  void Play(HapticType type);

 private:
  void Connect();

  bool hasSearched_ = false;
  std::shared_ptr<void> subsystem_, device_;
};

}  // namespace korva
