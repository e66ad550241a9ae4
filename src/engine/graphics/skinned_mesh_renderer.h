// Holds the mesh that a 3D character wears. The engine draws nothing in 3D, so this is no Renderer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace korva {

struct Mesh {
  std::string name;
  std::vector<Vec3> vertices;
  std::vector<int> triangles;  // Three vertices each.
};

using MeshRef = std::shared_ptr<const Mesh>;

class SkinnedMeshRenderer : public Component {
 public:
  MeshRef sharedMesh;
};

}  // namespace korva
