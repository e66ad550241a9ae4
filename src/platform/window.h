// An SDL window with a GLES 3 context, which is current for as long as the window lives.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/sprite.h"

struct SDL_Window;

namespace korva {

struct WindowOptions {
  std::string title;
  std::optional<Vec2i> size;  // Without one, the largest 9:16 that sits well on the display.
  bool vsync = true;
  // Never shown, and needs no display: for tools and tests, which draw into textures.
  bool isOffscreen = false;
};

class Window {
 public:
  // Throws, saying what to do, when there is no display or no GLES 3.
  explicit Window(const WindowOptions& options);

  // On a high-density display there are several pixels to each of the points that the mouse moves in.
  Vec2i PixelSize() const;
  Vec2i PointSize() const;

  void SetIcon(const Sprite& picture);
  // Shows what was drawn.
  void Present();

 private:
  std::shared_ptr<void> video_;
  std::shared_ptr<SDL_Window> window_;
  std::shared_ptr<void> context_;
};

}  // namespace korva
