/*
 * Takes the material's offset as it stands at the start and adds the target's movement to it;
 * without a target at that moment nothing ever moves.
 */
#include "game/shell/scrolling_mesh.h"

#include "engine/scene/object.h"

namespace korva {

void ScrollingMesh::Start() {
  if (!target) return;
  meshMat = meshRenderer->sharedMaterial;
  textureOffset = meshMat->textureOffset;
  StartFollowing(meshRenderer->object()->localScale.x);
}

void ScrollingMesh::Update() {
  if (!IsFollowing()) return;
  textureOffset += TakeMoveGap();
  meshMat->textureOffset = textureOffset;
}

}  // namespace korva
