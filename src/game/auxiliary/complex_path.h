// A path in its three forms: the anchors, the Bezier path through them, and the vertices sampled from that.
#pragma once

#include <optional>

#include "engine/path/vertex_path.h"

namespace korva {

struct ComplexPath {
  std::optional<BezierPath> Bezier;
  std::optional<VertexPath> Vertex;
  std::vector<Vec3> OriginalPoints;  // In the space of VertexTransform.
  ObjectRef VertexTransform;
  std::vector<Vec3> tempArray;  // The anchors that the last of the two operations below worked on.

  // Puts an anchor in front of the others.
  void AddPointToVertex(Vec3 point);
  // The anchors beyond a world position, with a path through them when there are enough for a curve.
  ComplexPath GetRemainingPath(ObjectRef transform, Vec3 atPos);
};

}  // namespace korva
