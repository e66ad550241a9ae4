#include "engine/app/workers.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <system_error>
#include <utility>

#include "engine/core/per_run.h"

namespace korva {

struct Worker::Piece {
  explicit Piece(Step work) : step(std::move(work)) {}

  Step step;
  std::atomic<bool> isDone = false;

  // Returns true when the work is done.
  bool Take() {
    if (!isDone && step()) {
      step = {};  // What it holds goes now, not with the last handle.
      isDone = true;
    }
    return isDone;
  }
};

namespace {

struct State {
  bool hasThreads = true;
  // What waits for the main loop, oldest first. A piece whose worker has gone is dropped. Work on a thread may hand off
  // more, which must wait here too where the machine refuses it a thread of its own.
  std::mutex mutex;
  std::deque<std::weak_ptr<Worker::Piece>> waiting;  // Guarded by the mutex.
};
PerRun<State> workers;

}  // namespace

Worker::Worker(Step step) : piece_(std::make_shared<Piece>(std::move(step))) {
  try {
    if (workers->hasThreads) {
      thread_ = std::thread([piece = piece_] {
        while (!piece->Take()) continue;
      });
      return;
    }
  } catch (const std::system_error&) {
    // Where the machine has none after all, or none to spare.
  }
  const std::scoped_lock lock(workers->mutex);
  workers->waiting.push_back(piece_);
}

Worker Worker::Start(std::packaged_task<void()> work) {
  return Worker([work = std::make_shared<std::packaged_task<void()>>(std::move(work))] {
    (*work)();
    return true;
  });
}

Worker& Worker::operator=(Worker&& other) noexcept {
  if (this != &other) {
    Leave();
    piece_ = std::move(other.piece_);
    thread_ = std::move(other.thread_);
  }
  return *this;
}

Worker::~Worker() { Leave(); }

void Worker::Leave() {
  if (thread_.joinable()) thread_.join();
  piece_.reset();
}

bool Worker::IsDone() const { return !piece_ || piece_->isDone; }

void Worker::Finish() {
  if (thread_.joinable()) thread_.join();
  while (piece_ && !piece_->Take()) continue;
}

void Workers::Open(bool hasThreads) { workers->hasThreads = hasThreads; }

void Workers::RunWaiting(std::chrono::duration<double> share) {
  const auto end = std::chrono::steady_clock::now() + share;
  do {
    // A step may hand off more work, which joins the end of the line, so the step is taken unlocked, and its piece
    // goes back to the end of the line unless it is done.
    std::shared_ptr<Worker::Piece> piece;
    std::unique_lock lock(workers->mutex);
    auto& waiting = workers->waiting;
    while (!waiting.empty() && !piece) {
      piece = waiting.front().lock();
      waiting.pop_front();
      if (piece && piece->isDone) piece.reset();
    }
    if (!piece) return;
    lock.unlock();
    if (piece->Take()) continue;
    lock.lock();
    waiting.push_back(piece);
  } while (std::chrono::steady_clock::now() < end);
}

}  // namespace korva
