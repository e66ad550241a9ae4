/*
 * Turns SDL's events into input and pauses, and runs the app one frame per call of RunFrame. The
 * app is paused while the window is in the background or a hold is on; the two flags are kept
 * apart, so ending one does not undo the other. `lastFrame_` is moved on whenever paused time has
 * passed, so that the next step does not count it.
 */
#include "platform/main_loop.h"

#include <SDL.h>

#include <utility>

#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "engine/scene/screen.h"

namespace korva {
namespace {

// Other keys are dropped here; typed characters arrive as SDL_TEXTINPUT instead.
void QueueKey(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_BACKSPACE: return Input::QueueKey(Key::Backspace);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Input::QueueKey(Key::Enter);
    case SDLK_ESCAPE: return Input::QueueKey(Key::Escape);
  }
}

}  // namespace

bool MainLoop::RunFrame() {
  SleepUntilDue();
  // Set before the events are taken, because ToScreen converts pointer positions by this size.
  Screen::SetWindowSize(window_.PixelSize());
  TakeEvents();
  if (isClosed_) return false;
  if (app_.IsPaused()) {  // Where the backend does not wait in the background, the frame is left out.
    lastFrame_ = Clock::now();
    return true;
  }
  const auto now = Clock::now();
  // The exchange stores this frame's time and yields the last one's: frames 16 ms apart step the
  // app by 0.016.
  app_.Step(std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count());
  FollowTextFocus();
  // The app is stepped even when no picture is due; only drawing and presenting are skipped.
  if (app_.IsPictureDue()) {
    Graphics::DrawFrame();
    window_.Present();
  }
  return true;
}

void MainLoop::TakeEvents() {
  SDL_Event event;
  while (!isClosed_) {
    // Read before the event is handled, since that event may be the one that resumes the app, and
    // the wait before it must still be left out of game time.
    const bool wasPaused = app_.IsPaused();
    if (SDL_PollEvent(&event)) {
      Handle(event);
    } else if (!wasPaused || !NapInBackground()) {
      return;
    }
    if (wasPaused) lastFrame_ = Clock::now();  // Time in the background is not game time.
  }
}

// SDL reports the first finger as the left mouse button.
void MainLoop::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: isClosed_ = true; break;
    case SDL_APP_WILLENTERBACKGROUND: return SetInBackground(true);
    case SDL_APP_DIDENTERFOREGROUND: return SetInBackground(false);
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
    case SDL_MOUSEMOTION: return Input::QueueMove(ToScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Input::QueueDown(ToScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Input::QueueUp();
      break;
    case SDL_MOUSEWHEEL: return Input::QueueWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_TEXTINPUT: return Input::QueueText(event.text.text);
    case SDL_KEYDOWN: return QueueKey(event.key.keysym);
  }
}

void MainLoop::HandleWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return SetInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return SetInBackground(false);
    case SDL_WINDOWEVENT_FOCUS_LOST: return Input::QueueFocusLost();
    // So that the pointer's events after it are read in the new shape.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return Screen::SetWindowSize(window_.PixelSize());
  }
}

// The background flag is still updated during a hold, so releasing it leaves a minimised app
// paused.
void MainLoop::Hold(bool isHeld) {
  isHeld_ = isHeld;
  app_.SetPaused(isInBackground_ || isHeld_);
}

void MainLoop::SetInBackground(bool isInBackground) {
  isInBackground_ = isInBackground;
  app_.SetPaused(isInBackground_ || isHeld_);
}

// SDL gives the pointer in window points, which may be larger than pixels: x = 100 in a window 500
// points and 1000 pixels wide becomes 200 before FromWindow. The lower bound of 1 prevents a
// division by zero.
Vec2 MainLoop::ToScreen(int x, int y) const {
  return Screen::FromWindow(Vec2(x, y) * Vec2(Screen::WindowSize()) / Vec2(glm::max(window_.PointSize(), 1)));
}

}  // namespace korva
