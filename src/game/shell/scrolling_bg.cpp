/*
 * Slides the window that the image shows of its texture, by moveSpeed a frame without a target and
 * by the gap from TargetScroller with one.
 */
#include "game/shell/scrolling_bg.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/raw_image.h"

namespace korva {

void ScrollingBg::Start() {
  const Vec2 size = bg->object()->Size();
  texLength = scrollingDirection == Direction::Horizontal ? size.x : size.y;
  StartFollowing(texLength);
}

void ScrollingBg::Update() {
  Rect& window = bg->uvRect;
  Vec2 corner = window.min;
  if (!target) {
    corner.x += moveSpeed;
    if (corner.x >= 1) corner.x = xOffset - corner.x - 1;  // Nearly whole repeats back, while the speed is low.
  } else if (IsFollowing()) {
    corner += TakeMoveGap();
  }
  // Both corners move by the same amount, so the picture slides and is not stretched.
  window = {corner, corner + window.Size()};
}

void ScrollingBg::SetSpeedByTime(float s) { moveSpeed = Time::kFixedStep * s / texLength; }

// Four copies give an xOffset of 0.25, one picture's share of the texture's width.
void ScrollingBg::SetNumTextures(int num) {
  NumTextures = num;
  xOffset = 1.f / num;
}

}  // namespace korva
