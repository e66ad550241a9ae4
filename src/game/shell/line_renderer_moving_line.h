// Makes the pattern of a line crawl along it.
#pragma once

#include "engine/graphics/line_renderer.h"

namespace korva {

class LineRendererMovingLine : public Component {
 public:
  Ref<LineRenderer> liner;
  float dotMoveSpeed = 0.04f;  // Repeats a frame.
  float maxOffsetX = 1000;

  void Update() override {
    Vec2& offset = liner->material().textureOffset;
    offset.x += dotMoveSpeed;
    if (std::abs(offset.x) >= maxOffsetX) offset = Vec2(0);
  }
};

}  // namespace korva
