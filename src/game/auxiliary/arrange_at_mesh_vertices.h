// Two authoring tools that only hold a place: they have settings at most, and no operation.
#pragma once

#include "engine/graphics/skinned_mesh_renderer.h"

namespace korva {

class ArrangeAtMeshVertices : public Component {
 public:
  MeshRef mesh;
  ObjectRef childPrefab;
  Vec3 angleOffset{0};
  float sizeScale = 1;
  bool update = false;
};

class MaterialGenerator {};

}  // namespace korva
