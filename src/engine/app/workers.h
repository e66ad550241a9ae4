// Work handed off the main thread. Where the machine has threads, each piece runs on a thread of its own. Where it
// has none, as in a browser without shared memory, a piece waits for the main loop, which runs it a step at a time at
// the start of each frame, within a share of the frame, so that a long piece is spread over frames.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace korva {

class Worker {
 public:
  // Called until it returns true, each call a step of the work. On the main loop a step should take a few ms at most.
  using Step = std::function<bool()>;

  Worker() = default;
  explicit Worker(Step step);
  // A piece in one step.
  static Worker Start(std::packaged_task<void()> work);
  Worker(Worker&&) noexcept = default;
  Worker& operator=(Worker&& other) noexcept;
  // Waits for the thread. Steps that still wait for the main loop are dropped: nobody wants them any more.
  ~Worker();

  bool IsDone() const;
  // Completes the work now: waits for its thread, or takes its remaining steps here.
  void Finish();

  struct Piece;  // What the main loop keeps of it.

 private:
  void Leave();

  std::shared_ptr<Piece> piece_;
  std::thread thread_;
};

namespace Workers {

// For App, at the start of a run: whether work may have threads of its own.
void Open(bool hasThreads);
// For App: takes steps of the waiting work in turn, a step of each, the oldest first, until `share` has passed; at
// least one when any waits. Work that waits on something else, as a picture decoded by the machine, holds up none.
void RunWaiting(std::chrono::duration<double> share);

}  // namespace Workers
}  // namespace korva
