/*
 * Picks one pair at random, so that the plane's colour and the backdrop come from the same entry;
 * an empty list leaves both as they are.
 */
#include "game/shell/plane_background.h"

#include "engine/core/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"

namespace korva {

void PlaneBackground::Start() {
  if (autoStart) ChangeColor();
}

void PlaneBackground::ChangeColor() {
  if (colorSpritePairs.empty()) return;
  const BackgroundColorSpritePair& pair = Random::Pick(colorSpritePairs);
  planeMesh->material().color = pair.PlaneColor;
  background->sprite = pair.Sprite;
}

}  // namespace korva
