// The screen as the game sees it: a phone's, whatever the window. It is 1080 x 1920 at 9:16, grows taller down to 9:21
// and wider up to 3:4, and is measured from its lower left corner. The window shows it scaled and centred.
#pragma once

#include "engine/core/math.h"

namespace korva::Screen {

Vec2 Size();

// The window, in its own pixels. The screen takes the window's shape at once: from 9:21 to 3:4 it fills the window;
// a longer or a wider window shows the nearest of the two, centred.
void SetWindowSize(Vec2i pixels);
Vec2i WindowSize();
// True once after the screen has taken a new shape, for the app to re-lay what is open.
bool TakeNewShape();

// Where the picture lies in the window, in whole pixels.
Rect Viewport();
// Window pixels to a screen pixel.
float Density();
// A window's points are measured from its top left corner.
Vec2 FromWindow(Vec2 windowPoint);
Vec2 ToWindow(Vec2 screenPoint);

}  // namespace korva::Screen
