// An orthographic view of some layers, centred on its object. Every enabled camera draws to the screen.
#pragma once

#include "engine/graphics/layers.h"
#include "engine/graphics/ray.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace korva {

class Camera : public Component {
 public:
  float orthographicSize = 9.6f;                 // Half the height it shows, in world units.
  float fieldOfView = 60, nearClipPlane = 0.3f;  // Kept for the game; the picture depends on neither.
  // Only the first camera to draw clears the screen; the others draw over it.
  Color backgroundColor{0, 0, 0, 1};
  LayerMask cullingMask = Layers::kAll;
  int depth = 0;  // Higher depths draw later.

  // The enabled cameras, lowest depth first. Valid until the next call.
  static const std::vector<Ref<Camera>>& All();

  // Screen points are those of Screen. The world point lies in the plane z = 0.
  Vec3 ScreenToWorldPoint(Vec2 screenPoint) const;
  Vec2 WorldToScreenPoint(Vec2 worldPoint) const;
  // Along the camera's axis, following all three of its object's angles.
  Ray ScreenPointToRay(Vec2 screenPoint) const;
  // From the world to the pixels of a picture of this size.
  Affine WorldToPixels(Vec2 pictureSize) const;

  // Photographs what it sees, enabled or not, on its background colour.
  TextureRef Render(Vec2i pictureSize) const { return Render(pictureSize, {0, 0}, pictureSize); }
  // The same, but only the block with this lower left corner is drawn and kept.
  TextureRef Render(Vec2i pictureSize, Vec2i blockCorner, Vec2i blockSize) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace korva
