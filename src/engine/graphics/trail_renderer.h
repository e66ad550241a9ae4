// A band that its object leaves behind as it moves. Disabling it clears it.
#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/ribbon.h"

namespace korva {

class TrailRenderer : public Renderer {
 public:
  float time = 0.3f;  // How long a point of the trail lasts.
  // From the object to the tail. Widths are screen pixels, whatever the object's scale.
  float startWidth = 30, endWidth = 0;
  Color startColor = kWhite, endColor = kWhite.WithAlpha(0);
  SpriteRef sprite;  // Stretched along it, with its right end at the object; null for plain colour.

  void Clear() { marks_.clear(); }

  void OnDisable() override { Clear(); }
  void Animate() override;
  void Draw(Painter& painter) override;

 private:
  struct Mark {
    Vec2 position;
    double time;
  };

  std::vector<Mark> marks_;  // Oldest first.
  std::vector<RibbonPoint> ribbon_;
};

}  // namespace korva
