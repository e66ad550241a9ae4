// One run of the app. It lends the platform to the engine and runs the frame. There is one at a time; when it ends,
// every object is destroyed and all per-run state starts fresh.
#pragma once

namespace korva {

class App {
 public:
  App();
  App(const App&) = delete;
  ~App();

  // One frame of so many seconds, without drawing.
  void Step(float seconds);
};

}  // namespace korva
