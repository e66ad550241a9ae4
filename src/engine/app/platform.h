// What the machine lends to one run of the app. Whatever is left as it is here is silent, simulated or in memory.
#pragma once

#include <cstdint>

#include "engine/audio/audio_device.h"
#include "engine/device/calendar.h"
#include "engine/device/device.h"
#include "engine/storage/memory_files.h"

namespace korva {

class GraphicsDevice;

struct Platform {
  std::shared_ptr<FileSystem> files = std::make_shared<MemoryFiles>();
  std::filesystem::path dataFolder = "data";
  Calendar::Clock clock;
  // Called when something is first drawn. Without it, drawing throws.
  std::function<std::shared_ptr<GraphicsDevice>()> graphics;
  std::shared_ptr<AudioDevice> audio;
  Device::HapticMotor haptics;
  Device::NetworkProbe network;
  std::string region = "US";
  std::uint64_t seed = 0;
  // Without them, work handed off the main thread waits for the main loop (engine/app/workers.h).
  bool hasThreads = true;
};

}  // namespace korva
