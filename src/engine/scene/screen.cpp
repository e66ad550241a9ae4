/*
 * Chooses the screen's size in its own units from the window's pixels, and maps points between the
 * two.
 */
#include "engine/scene/screen.h"

#include <utility>

#include "engine/core/per_run.h"

namespace korva::Screen {
namespace {

constexpr Vec2 kSmallest{1080, 1920}, kLargest{1440, 2520};

struct State {
  Vec2 size = kSmallest;
  Vec2i window{540, 960};
  bool isReshaped = false;
};
PerRun<State> screen;

// Turns the y axis over; done twice it gives the point back, so it serves both directions.
Vec2 FlipInWindow(Vec2 point) { return {point.x, screen->window.y - point.y}; }

}  // namespace

Vec2 Size() { return screen->size; }
void SetWindowSize(Vec2i pixels) {
  screen->window = glm::max(pixels, 1);
  const Vec2 window = screen->window, fit = kSmallest / window;
  // The larger scale makes both sides at least kSmallest, and what exceeds kLargest is cut: a
  // window of 1000 by 1000 gives 1920 by 1920, then 1440 by 1920, which Viewport centres as 750 by
  // 1000 pixels.
  const Vec2 size = glm::min(glm::round(window * std::max(fit.x, fit.y)), kLargest);
  if (size != std::exchange(screen->size, size)) screen->isReshaped = true;
}

Vec2i WindowSize() { return screen->window; }
bool TakeNewShape() { return std::exchange(screen->isReshaped, false); }

float Density() {
  const Vec2 fit = Vec2(screen->window) / screen->size;
  return std::min(fit.x, fit.y);
}

Rect Viewport() {
  const Vec2 size = glm::max(glm::round(screen->size * Density()), 1.f);
  const Vec2 corner = glm::floor((Vec2(screen->window) - size) / 2.f);
  return {corner, corner + size};
}

Vec2 FromWindow(Vec2 windowPoint) {
  const Rect view = Viewport();
  return (FlipInWindow(windowPoint) - view.min) / view.Size() * screen->size;
}

Vec2 ToWindow(Vec2 screenPoint) { return FlipInWindow(Viewport().At(screenPoint / screen->size)); }

}  // namespace korva::Screen
