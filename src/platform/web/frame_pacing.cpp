// The browser's pace: it calls for a frame when the display wants one, and calls for none while the page is hidden.
#include "engine/input/input.h"
#include "platform/main_loop.h"
#include "platform/web/text_entry.h"

namespace korva {

void MainLoop::SleepUntilDue() {}

bool MainLoop::NapInBackground() { return false; }

// A canvas can't raise a phone's keyboard: a real field of the page stands over the game's while it has the focus.
void MainLoop::FollowTextFocus() { TextEntry::Follow(Input::FocusArea()); }

}  // namespace korva
