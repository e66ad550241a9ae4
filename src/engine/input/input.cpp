/*
 * Collects the platform's events in a queue and turns them into gestures, wheel turns and typing
 * once a frame. Dispatch first ages the touch left from the frame before and cancels an orphaned
 * gesture, then handles the queued events in the order they came. Whenever there is a gesture
 * there is also a touch, and AgeTouch, Release and Move rely on that when they dereference it.
 */
#include "engine/input/input.h"

#include "engine/core/per_run.h"
#include "engine/input/gesture.h"
#include "engine/input/hit_test.h"
#include "engine/scene/object.h"

namespace korva::Input {
namespace {

struct Queued {
  enum class Kind { Down, Move, Up, Wheel, Text, Key, FocusLost } kind;
  Vec2 amount{0};  // A position, or the wheel's notches.
  std::string text;
  Key key{};
};
using Kind = Queued::Kind;

struct State {
  std::vector<Queued> queue, dispatching;
  Vec2 position{0};
  std::optional<Gesture> gesture;  // While the pointer is down.
  std::optional<Touch> touch;
  std::optional<TouchPhase> lateEnding;  // Of a touch that ended in the frame in which it began.
  Ref<Component> focus;
};
PerRun<State> input;

// A tap whose down and up arrive in one frame shows as Began in that frame, as Ended in the next
// through `lateEnding`, and is gone in the third.
void AgeTouch() {
  if (input->lateEnding) {
    input->touch->phase = *std::exchange(input->lateEnding, {});
  } else if (input->gesture) {
    input->touch->phase = TouchPhase::Stationary;
  } else {
    input->touch.reset();
  }
}

void Release(TouchPhase ending) {
  if (!input->gesture) return;
  if (input->touch->phase == TouchPhase::Began) {
    input->lateEnding = ending;
  } else {
    input->touch->phase = ending;
  }
  // The gesture leaves the state before it is told, so IsPointerDown() is already false by then
  // and a nested Release returns at its first line.
  Gesture gesture = *std::exchange(input->gesture, {});
  ending == TouchPhase::Ended ? gesture.Release() : gesture.Cancel();
}

void Press(Vec2 position) {
  Release(TouchPhase::Canceled);  // The last press may have lost its release.
  input->position = position;
  input->touch = {TouchPhase::Began, position};
  // The Release above may have just set a late ending for the touch that is replaced. Left in
  // place, it would end the new touch in the next frame with the pointer still down.
  input->lateEnding.reset();
  const ObjectRef pressed = HitTest::HandlerAt(position);
  // Focus is dropped before the gesture's Press, so a focus that is set during the press stays.
  if (pressed != ObjectRef(input->focus)) input->focus = {};
  input->gesture.emplace(pressed, position).Press();
}

void Move(Vec2 position) {
  // The position is stored even without a gesture, as the wheel looks for its target there. A move
  // to the same place leaves the touch's phase alone.
  if (std::exchange(input->position, position) == position || !input->gesture) return;
  // A touch that moves in the frame in which it began still reads as Began, or that phase would
  // never be seen.
  input->touch = {input->touch->phase == TouchPhase::Began ? TouchPhase::Began : TouchPhase::Moved, position};
  input->gesture->MoveTo(position);
}

void TurnWheel(Vec2 notches) {
  bool isTaken = false;
  ObjectRef object = HitTest::HandlerAt(input->position);
  for (; object && !isTaken; object = HitTest::HandlerOf(object->parent())) {
    // `|=` does not short-circuit: a handler that takes the wheel ends the climb to the parents,
    // not the round on its own object.
    ForEachHandler(*object, [&](PointerHandler& handler) { isTaken |= handler.OnWheel(notches); });
  }
}

void Type(const Queued& event) {
  // This is null without a focus and also for a focus that is no TextReceiver; the event is then
  // lost.
  auto* const receiver = dynamic_cast<TextReceiver*>(input->focus.get());
  if (!receiver) return;
  Guarded(*input->focus, [&] { event.kind == Kind::Text ? receiver->OnText(event.text) : receiver->OnKey(event.key); });
}

void Handle(const Queued& event) {
  switch (event.kind) {
    case Kind::Down: return Press(event.amount);
    case Kind::Move: return Move(event.amount);
    case Kind::Up: return Release(TouchPhase::Ended);
    case Kind::FocusLost: return Release(TouchPhase::Canceled);
    case Kind::Wheel: return TurnWheel(event.amount);
    case Kind::Text:
    case Kind::Key: return Type(event);
  }
}

}  // namespace

void QueueDown(Vec2 position) { input->queue.push_back({Kind::Down, position}); }
void QueueMove(Vec2 position) { input->queue.push_back({Kind::Move, position}); }
void QueueUp() { input->queue.push_back({Kind::Up}); }
void QueueWheel(Vec2 notches) { input->queue.push_back({Kind::Wheel, notches}); }
void QueueText(std::string utf8) { input->queue.push_back({.kind = Kind::Text, .text = std::move(utf8)}); }
void QueueKey(Key key) { input->queue.push_back({.kind = Kind::Key, .key = key}); }
void QueueFocusLost() { input->queue.push_back({Kind::FocusLost}); }
bool WantsText() { return static_cast<bool>(input->focus); }

void Dispatch() {
  AgeTouch();
  if (input->gesture) input->gesture->CancelIfOrphaned();
  // What handlers queue during the loop lands in the other vector and waits for the next Dispatch,
  // so the loop never runs over a growing list.
  std::swap(input->queue, input->dispatching);
  for (const Queued& event : input->dispatching) Handle(event);
  input->dispatching.clear();
}

void DropPointer() {
  Release(TouchPhase::Canceled);
  // The dropped events still move the pointer, and the last one counts: after a down at (10, 10)
  // and a move to (30, 10) it rests at (30, 10).
  std::erase_if(input->queue, [](const Queued& event) {
    if (event.kind == Kind::Down || event.kind == Kind::Move) input->position = event.amount;
    return event.kind != Kind::Text && event.kind != Kind::Key;
  });
}

Vec2 PointerPosition() { return input->position; }
bool IsPointerDown() { return input->gesture.has_value(); }
// The span points into the state, so it is good only until the touch next changes.
std::span<const Touch> Touches() { return input->touch ? std::span(&*input->touch, 1) : std::span<Touch>(); }
Ref<Component> Focus() { return input->focus; }
void SetFocus(Ref<Component> receiver) { input->focus = receiver; }

}  // namespace korva::Input
