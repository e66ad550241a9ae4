// Routines: coroutines of a component that wait across frames. Start one with Component::StartCoroutine.
//
//   Routine Oven::CoBake() {
//     co_await WaitSeconds{2};
//     Ring();
//   }
#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/toolchain.h"

namespace korva {

struct WaitSeconds {
  float seconds;  // Of game time.
};
struct WaitFrame {};
struct WaitEndOfFrame {};

enum class RoutineId : std::uint64_t { None };

// The one owner of a coroutine's frame; it can be moved but not copied, and destroys the frame
// with itself.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(coroutine_handle<promise_type>::from_promise(*this)); }
    // The body waits for the first resume, which StartCoroutine does once the routine is in the
    // scheduler's list.
    suspend_always initial_suspend() { return {}; }
    // Keeps the finished frame alive, so that done() can still be asked.
    suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    suspend_always await_transform(WaitSeconds wait);
    // There is no time to wait, but the overload still sets the next frame as the earliest.
    suspend_always await_transform(WaitFrame) { return await_transform(WaitSeconds{0}); }
    suspend_always await_transform(WaitEndOfFrame);

    bool atEndOfFrame = false;
    double wakeTime = 0;
    std::uint64_t wakeFrame = 0;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  // The old frame goes to the other routine and is destroyed with it.
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  coroutine_handle<promise_type> handle() const { return handle_; }

 private:
  explicit Routine(coroutine_handle<promise_type> handle) : handle_(handle) {}

  coroutine_handle<promise_type> handle_;
};

}  // namespace korva
