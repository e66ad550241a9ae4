// Scrolls the picture of a mesh in step with a target, and with it everything that shares the mesh's material.
#pragma once

#include "engine/graphics/mesh_renderer.h"
#include "game/shell/target_scroller.h"

namespace korva {

class ScrollingMesh : public TargetScroller {
 public:
  Ref<MeshRenderer> meshRenderer;

  void Start() override;
  void Update() override;

 private:
  MaterialRef meshMat;
  Vec2 textureOffset{0};
};

}  // namespace korva
