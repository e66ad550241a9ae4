/*
 * Keeps the delayed calls and running routines of components in two lists and runs those whose
 * time has come. A co_await writes its wait into the routine's promise, where ResumeDue reads it.
 * Each pass takes its count at the start, so entries added during it are left for a later pass.
 */
#include "engine/scene/scheduler.h"

#include <stdexcept>

#include "engine/core/per_run.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace korva {
namespace {

// Both kinds are cancelled by clearing the owner, and dropped between passes, so that a pass can go by index.
struct DelayedCall {
  Ref<Component> owner;
  Component::Method method;
  double due;
  float interval;
};
struct RunningRoutine {
  Ref<Component> owner;
  RoutineId id;
  Routine routine;
};
struct State {
  std::vector<DelayedCall> calls;
  std::vector<RunningRoutine> routines;
  std::uint64_t lastRoutine = 0;
};
PerRun<State> scheduler;

bool HasCome(double time) { return time <= Time::Now() + Time::kTolerance; }

// The handle is a copy and the list is indexed anew afterwards, as the body may start other
// routines and so move the storage.
void Resume(std::size_t index) {
  auto handle = scheduler->routines[index].routine.handle();  // Not const: resuming is not, on every library.
  Guarded(*scheduler->routines[index].owner, [&] { handle.resume(); });
  if (handle.done()) scheduler->routines[index].owner = {};
}

void ResumeDue(bool atEndOfFrame) {
  auto& routines = scheduler->routines;
  std::erase_if(routines, [](const auto& each) { return !each.owner; });
  for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
    const auto& wait = routines[i].routine.handle().promise();
    const bool isDue = wait.atEndOfFrame == atEndOfFrame && wait.wakeFrame <= Time::Frame() && HasCome(wait.wakeTime);
    if (isDue && routines[i].owner) Resume(i);
  }
}

template <class Test>
void StopRoutines(Test shouldStop) {
  for (auto& each : scheduler->routines) {
    // The coroutine's frame stays until the next pass drops the entry, so a routine may stop
    // itself while it runs.
    if (each.owner && shouldStop(each)) each.owner = {};
  }
}

}  // namespace

// At time 10 in frame 100, a wait of 2 is due at 12; a wait of 0 is held to frame 101.
suspend_always Routine::promise_type::await_transform(WaitSeconds wait) {
  *this = {.wakeTime = Time::Now() + wait.seconds, .wakeFrame = Time::Frame() + 1};
  return {};
}

suspend_always Routine::promise_type::await_transform(WaitEndOfFrame) {
  *this = {.atEndOfFrame = true};
  return {};
}

void Component::Schedule(Method method, float delay, float interval) {
  scheduler->calls.push_back({this, method, Time::Now() + delay, interval});
}

// A null method cancels all calls of this component.
void Component::Unschedule(Method method) {
  for (auto& call : scheduler->calls) {
    if (call.owner == this && (!method || call.method == method)) call.owner = {};
  }
}

RoutineId Component::StartCoroutine(Routine routine) {
  if (!object()->IsActiveInHierarchy())
    throw std::logic_error("a routine cannot start on inactive " + object()->Path());
  const RoutineId id{++scheduler->lastRoutine};
  scheduler->routines.push_back({this, id, std::move(routine)});
  // Runs the body up to its first wait, before the caller has the id.
  Resume(scheduler->routines.size() - 1);
  return id;
}

void Component::StopCoroutine(RoutineId routine) {
  StopRoutines([&](const RunningRoutine& each) { return each.id == routine; });
}

void Component::StopAllCoroutines() {
  StopRoutines([&](const RunningRoutine& each) { return each.owner == this; });
}

void Scheduler::StopRoutinesOn(const Object& object) {
  StopRoutines([&](const RunningRoutine& each) { return each.owner->object() == &object; });
}

void Scheduler::RunDelayedCalls() {
  auto& calls = scheduler->calls;
  std::erase_if(calls, [](const auto& each) { return !each.owner; });
  for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
    // A copy, since the method may schedule more calls and move the list.
    const DelayedCall call = calls[i];
    if (!call.owner || !HasCome(call.due)) continue;
    // Counted from the due time, not from now, so lateness does not add up: a call due at 1.0,
    // repeated every 0.5 and run at 1.2, is next due at 1.5.
    calls[i].due += call.interval;
    if (call.interval <= 0) calls[i].owner = {};
    Guarded(*call.owner, [&] { ((*call.owner).*call.method)(); });
  }
}

void Scheduler::RunRoutines() { ResumeDue(false); }
void Scheduler::RunEndOfFrameRoutines() { ResumeDue(true); }

}  // namespace korva
