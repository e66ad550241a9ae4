// A picture: a part of a texture with a size and a pivot. Its measures are screen pixels, whatever the resolution of
// the texture, taken from the lower left corner of its rectangle.
#pragma once

#include <string>

#include "engine/graphics/texture.h"

namespace korva {

struct Sprite {
  std::string name;
  Vec2 size{0};
  Vec2 pivot{0};
  Vec4 border{0};  // Of a nine-slice: left, bottom, right, top.

  // The part of the rectangle that is not transparent, and where its corners lie in the texture. Texture coordinates
  // have v = 0 at the top row, so uv.min.y, the lower edge, is the greater.
  Rect opaque;
  Rect uv;
  TextureRef texture;
};

using SpriteRef = std::shared_ptr<const Sprite>;

// A whole texture as a picture of as many pixels, with its pivot in the middle.
SpriteRef MakeSprite(TextureRef texture);

}  // namespace korva
