// A picture in the world, as Node::Image is one on a canvas.
#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "scenes/kit/node.h"

namespace korva::kit {

// Without a picture it shows nothing until it is given a sprite.
inline Node WorldSprite(Node parent, std::string name, std::string_view picture, int sortingOrder) {
  const auto renderer = parent.Group(std::move(name)).Add<SpriteRenderer>();
  if (!picture.empty()) renderer->sprite = Assets::Sprite(picture);
  renderer->sortingOrder = sortingOrder;
  return renderer;
}

}  // namespace korva::kit
