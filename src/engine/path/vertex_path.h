// A Bezier path as straight pieces: many where it bends, few where it does not. It lies in the space of an object.
#pragma once

#include "engine/path/bezier_path.h"
#include "engine/scene/ref.h"

namespace korva {

class VertexPath {
 public:
  // A vertex is set each time the path has turned by `maxAngleError` degrees, but no nearer than `minVertexDistance`
  // to the last. Both ends are vertices. Without a `space` the path lies in the world.
  VertexPath(const BezierPath& path, ObjectRef space, float maxAngleError, float minVertexDistance);

  const std::vector<Vec3>& localPoints() const { return points_; }

  // The fraction of the path's length, 0 to 1, at which it comes closest to a position.
  float ClosestTime(Vec3 worldPosition) const;
  float ClosestTimeLocal(Vec2 position) const;

 private:
  ObjectRef space_;
  std::vector<Vec3> points_;
};

}  // namespace korva
