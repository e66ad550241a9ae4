// Runs the app in its window: hands it the window's events, steps it, draws it, and sleeps until the next frame.
#pragma once

#include <chrono>

#include "engine/app/app.h"
#include "platform/window.h"

union SDL_Event;

namespace korva {

class MainLoop {
 public:
  MainLoop(App& app, Window& window) : app_(app), window_(window) {}

  // Returns false once the window has been closed. While it is minimised, this waits for that to change.
  bool RunFrame();
  // Hands the app the window's events now, for a backend that runs no frames in the background.
  void TakeEvents();
  // Keeps the app paused, as in the background, whatever the window says meanwhile: while a sign of the page's own
  // stands over the game.
  void Hold(bool isHeld);

 private:
  using Clock = std::chrono::steady_clock;

  // Each backend paces frames its own way.
  void SleepUntilDue();
  // Returns false where the backend leaves the frame instead, as a browser does.
  bool NapInBackground();
  // Raises and lowers the keyboard.
  void FollowTextFocus();
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(int kind);
  Vec2 ToScreen(int x, int y) const;
  void SetInBackground(bool isInBackground);

  App& app_;
  Window& window_;
  bool isClosed_ = false, isInBackground_ = false, isHeld_ = false;
  Clock::time_point lastFrame_ = Clock::now(), due_ = lastFrame_;
};

}  // namespace korva
