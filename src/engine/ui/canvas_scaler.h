// Beside a Canvas: scales it so that its width, its height or a blend of the two is that of the design.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class CanvasScaler : public Component {
 public:
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;  // 0 matches the width, 1 the height.

  // Screen pixels to a canvas pixel.
  float ScaleFactor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / referenceResolution;
    return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
  }
};

}  // namespace korva
