// One run of the app. It lends the platform to the engine and runs the frame. There is one at a time; when it ends,
// every object is destroyed and all per-run state starts fresh.
#pragma once

#include "engine/app/platform.h"

namespace korva {

class App {
 public:
  // Throws, saying what to do, when the data folder can't be made or another game is using it.
  explicit App(Platform platform = {});
  App(const App&) = delete;
  ~App();

  // One frame of so many seconds, without drawing.
  void Step(float seconds);

  // In the background no frames run and nothing sounds. Going there saves the preferences, as quitting does.
  void SetPaused(bool isPaused);
  bool IsPaused() const { return isPaused_; }
  // Whether the last step's frame is to be drawn. A frame that opens a scene is not: building it is most of a frame
  // already, and the picture before it, which the load was covered by, stays a frame longer.
  bool IsPictureDue() const { return !hasOpenedScene_; }

 private:
  struct FreshStart {
    ~FreshStart();
  } freshStart_;  // A member, so that it also tidies up after a constructor that throws.
  bool isPaused_ = false;
  bool hasOpenedScene_ = false;
};

}  // namespace korva
