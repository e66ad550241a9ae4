/*
 * Draws one of the listed pairs and colours camera and skyline from it together; an empty list
 * changes nothing.
 */
#include "game/shell/gradient_background.h"

#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"

namespace korva {

void GradientBackground::ChangeColor() {
  if (colorPairs.empty()) return;
  const ColorPair& pair = Random::Pick(colorPairs);
  bgCamera->backgroundColor = pair.CameraColor;
  skyline->color = pair.SkylineColor;
}

}  // namespace korva
