// The desktop's pace: frames at most 60 a second, and naps while the window is minimised.
#include <SDL.h>

#include <thread>

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "platform/main_loop.h"

namespace korva {
namespace {

constexpr int kHighestFrameRate = 60;
// SDL_WaitEvent would do, but with some video drivers it wakes a thousand times a second.
constexpr std::chrono::milliseconds kBackgroundNap{100};

}  // namespace

// A late frame is not made up for. Where the display sets a slower pace, this never sleeps.
void MainLoop::SleepUntilDue() {
  const int cap = Time::FrameRateCap();
  const int rate = cap > 0 ? std::min(cap, kHighestFrameRate) : kHighestFrameRate;
  due_ = std::max(due_, Clock::now());
  std::this_thread::sleep_until(due_);
  due_ += Clock::duration(std::chrono::seconds(1)) / rate;
}

bool MainLoop::NapInBackground() {
  std::this_thread::sleep_for(kBackgroundNap);
  return true;
}

// On a phone this raises and lowers the keyboard.
void MainLoop::FollowTextFocus() {
  if (Input::WantsText() == static_cast<bool>(SDL_IsTextInputActive())) return;
  Input::WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace korva
