// The player's input: one pointer (the mouse or the first finger), the wheel and the keyboard. It is queued as it comes
// and handed out at the start of the next frame. Positions are screen pixels (see Screen::FromWindow).
#pragma once

#include <span>
#include <string>

#include "engine/core/math.h"
#include "engine/input/text_receiver.h"
#include "engine/scene/ref.h"

namespace korva {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  TouchPhase phase;
  Vec2 position;
};

namespace Input {

// For the platform and for tools.
void QueueDown(Vec2 position);
void QueueMove(Vec2 position);
void QueueUp();                 // Where the pointer last was.
void QueueWheel(Vec2 notches);  // Positive scrolls towards the top and the right.
void QueueText(std::string utf8);
void QueueKey(Key key);
void QueueFocusLost();
// True while something takes the keyboard; the platform keeps its text input on for as long.
bool WantsText();

// For App.
void Dispatch();
// For App, while the frame is covered (see Graphics::IsCovered): as nothing under the cover can be touched, the press
// under way is cancelled and the pointer's events are dropped, never handed out once the screen shows again. What is
// typed waits for the field.
void DropPointer();

Vec2 PointerPosition();
bool IsPointerDown();
// The pointer as this frame's touch, if any. One that began and ended within a frame ends in the next.
std::span<const Touch> Touches();

// The component, a TextReceiver, that takes the keyboard. A press on another object takes it away.
Ref<Component> Focus();
void SetFocus(Ref<Component> receiver);

}  // namespace Input
}  // namespace korva
