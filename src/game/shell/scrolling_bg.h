// Scrolls the picture of a raw image: in step with a target or, without one, sideways at a constant speed.
#pragma once

#include "game/shell/target_scroller.h"

namespace korva {

class RawImage;

class ScrollingBg : public TargetScroller {
 public:
  Ref<RawImage> bg;
  float moveSpeed = 128;   // Repeats a frame.
  float texLength = 1280;  // Measured from the image at the start.
  float xOffset = 0;
  int NumTextures = 1;  // Copies of the picture side by side in the texture.

  void Start() override;
  void Update() override;

  void SetSpeedByTime(float s);
  void SetNumTextures(int num);
};

}  // namespace korva
