/*
 * Wraps a texture, which must not be null, as its size is read before it is moved.
 */
#include "engine/graphics/sprite.h"

namespace korva {

SpriteRef MakeSprite(TextureRef texture) {
  const Vec2 size = texture->size();
  return std::make_shared<Sprite>(Sprite{
      .size = size, .pivot = size / 2.f, .opaque = {{0, 0}, size}, .uv = kWholeTexture, .texture = std::move(texture)});
}

}  // namespace korva
