// Pixels that can be drawn. A texture is shared and goes with its last user. It reaches the graphics device only when
// it is first drawn, so a game that does not draw never decodes or uploads anything.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace korva {

// Premultiplied RGBA bytes, the top row first.
struct Bitmap {
  Vec2i size{0};
  std::vector<std::uint8_t> pixels;
};

class Texture {
 public:
  // `load` is called when the pixels are first needed.
  Texture(Vec2i size, std::function<Bitmap()> load) : size_(size), load_(std::move(load)) {}

  Vec2i size() const { return size_; }

 private:
  Vec2i size_;
  std::function<Bitmap()> load_;
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace korva
