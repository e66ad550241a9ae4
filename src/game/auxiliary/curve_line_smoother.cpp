/*
 * SmoothLine interpolates each coordinate over the point index, while the Bezier overloads sample
 * a path by angle and spacing. The overload for objects reads their positions and reuses the one
 * for points.
 */
#include "game/auxiliary/curve_line_smoother.h"

#include <limits>

#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace korva::CurveLineSmoother {

std::vector<Vec3> SmoothLine(std::span<const Vec3> inputPoints, float segmentSize) {
  // One curve per coordinate, with point i at time i, so time 1.5 lies between points 1 and 2.
  std::array<Curve, 3> axes;
  for (std::size_t i = 0; i < inputPoints.size(); ++i) {
    for (int axis = 0; axis < 3; ++axis) axes[axis].AddKey(i, inputPoints[i][axis]);
  }

  std::vector<Vec3> line;
  for (std::size_t i = 0; i < inputPoints.size(); ++i) {
    line.push_back(inputPoints[i]);
    if (i + 1 == inputPoints.size()) break;
    const double quotient = glm::distance(inputPoints[i], inputPoints[i + 1]) / segmentSize;
    // A segment size of 0 makes the quotient infinite or not a number; it then counts as 0 pieces
    // and the gap stays unfilled.
    const int pieces = std::abs(quotient) < std::numeric_limits<int>::max() ? static_cast<int>(quotient) : 0;
    for (int piece = 1; piece < pieces; ++piece) {
      // A gap of 1 with size 0.3 makes 3 pieces, so two points are added, at i + 1/3 and i + 2/3.
      const float t = i + static_cast<float>(piece) / pieces;
      line.emplace_back(axes[0].Evaluate(t), axes[1].Evaluate(t), axes[2].Evaluate(t));
    }
  }
  return line;
}

ComplexPath GetBezierCurvePoints(const std::vector<Vec3>& points, ObjectRef t) {
  const BezierPath bezier(points);
  return {bezier, VertexPath(bezier, t, MaxAngleError, MinVertexDistance), points, t};
}

VertexPath GetBezierCurvePoints(const std::vector<ObjectRef>& transforms, ObjectRef t, bool isLocal) {
  std::vector<Vec3> points;
  for (const ObjectRef& each : transforms) points.push_back(isLocal ? each->LocalPosition() : each->Position());
  // The overload above fills Vertex whenever it returns, so it can be read unchecked.
  return *GetBezierCurvePoints(points, t).Vertex;
}

}  // namespace korva::CurveLineSmoother
