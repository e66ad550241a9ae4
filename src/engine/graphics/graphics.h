// Draws the scene: the entry points for the main loop and the tools.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/graphics/layers.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture.h"

namespace korva::Graphics {

// `makeDevice` is called when something is first drawn or photographed. The device is let go when the run ends.
void Open(std::function<std::shared_ptr<GraphicsDevice>()> makeDevice);
// Throws when there is no way to make one.
const std::shared_ptr<GraphicsDevice>& Device();

// What covers a frame that would show a picture still on its way: the ground, and a sign whose pictures take turns
// in the middle. They must be at hand from the start.
struct WaitingSign {
  Color ground = kWhite;
  std::vector<SpriteRef> frames;
};
void SetWaitingSign(WaitingSign sign);
// Whether the latest frame was covered: the app waits meanwhile.
bool IsCovered();

// Draws what the cameras see into Screen::Viewport(), and plain ground round it. Showing it is up to the window.
// A scene without a camera is seen from the origin, a screen pixel to 1/100 unit.
void DrawFrame();
// For App, before each step: whether the latest frame showed a curtain (Renderer::isCurtain) over a screen whose
// pages, or others asked for ahead, are still on their way to the device. While it does, the game stands still, so that
// the curtain is lifted only once they have come, and no frame pays for them. It waits a couple of seconds at most.
bool TakeHoldBack();
// Draws a frame of Screen::WindowSize() off screen, whatever the size of the real window.
Bitmap Screenshot();

// For Camera: draws what is on the layers into a new texture.
TextureRef Photograph(const Affine& worldToPixels, LayerMask layers, Color background, Vec2i size);

// Of the latest frame or screenshot.
int DrawCalls();

}  // namespace korva::Graphics
