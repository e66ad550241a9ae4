// Draws and times the frames of a playtest, and books each to the screen that it shows.
#pragma once

#include "bench/timed_device.h"
#include "engine/assets/assets.h"
#include "platform/window.h"
#include "playtest/playtest.h"

namespace korva {

class FrameMeter {
 public:
  struct Frame {
    int screen;
    double own;    // Milliseconds of the processor, in our code.
    double whole;  // Milliseconds on the clock, until the picture is finished and shown.
    int drawCalls;
    bool isReload;
    bool isAfterUndrawn;       // The first after frames that were neither drawn nor timed.
    std::size_t textureBytes;  // On the device, at most while it was made.
    std::size_t sentBytes;     // Of pixels sent to the device.
  };

  explicit FrameMeter(const WindowOptions& window);

  // For a playtest that the meter outlives.
  PlaytestOptions Options();

  // While it is off, frames are neither drawn nor timed.
  bool isOn = true;
  const std::vector<Frame>& frames() const { return frames_; }
  const TimedDevice& device() const { return *device_; }
  // Of textures on the device at any moment.
  std::size_t mostTextureBytes() const { return device_->mostTextureBytes(); }
  // What the device held at that moment, and on which screen.
  void PrintMostTextures() const;

  static const char* ScreenName(int screen);
  // A line for each screen. Throws if one of them was never seen, unless told to leave those out.
  enum Screens { kEveryScreen, kSeenOnly };
  void PrintScreens(Screens which = kEveryScreen) const;

 private:
  void Measure(const std::function<void()>& step);

  Window window_;
  std::shared_ptr<TimedDevice> device_;
  std::vector<Frame> frames_;
  bool wasOff_ = false;
  struct MostTextures {
    std::size_t frame = 0;  // Into `frames_`.
    std::vector<Assets::PageOnDevice> pages;
    Vec2i made{0};  // The texture that was being made.
  } mostTextures_;
};

}  // namespace korva
