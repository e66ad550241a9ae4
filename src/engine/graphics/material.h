// A repeating picture and a tint, which renderers can share.
#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite.h"

namespace korva {

struct Material {
  SpriteRef sprite;  // May lie in an atlas; MakeSprite wraps a texture. Null is plain colour.
  Color color = kWhite;
  Vec2 textureOffset{0};  // In repeats.
  Vec2 textureScale{1};
};

using MaterialRef = std::shared_ptr<Material>;

class MaterialRenderer : public Renderer {
 public:
  // Never null. A change shows on everything that shares it.
  MaterialRef sharedMaterial = std::make_shared<Material>();

  // The renderer's own instance: a material that anything else holds is copied first.
  Material& material() {
    if (sharedMaterial.use_count() > 1) sharedMaterial = std::make_shared<Material>(*sharedMaterial);
    return *sharedMaterial;
  }
};

}  // namespace korva
