/*
 * Both operations gather anchors in tempArray and have CurveLineSmoother build the curve.
 */
#include "game/auxiliary/complex_path.h"

#include "engine/core/toolchain.h"
#include "game/auxiliary/curve_line_smoother.h"

namespace korva {

void ComplexPath::AddPointToVertex(Vec3 point) {
  std::vector<Vec3> anchors{point};
  // Works on a copy, since the assignment below replaces OriginalPoints.
  anchors.insert(anchors.end(), OriginalPoints.begin(), OriginalPoints.end());
  *this = CurveLineSmoother::GetBezierCurvePoints(anchors, VertexTransform);
  // Has to follow the assignment, which overwrites tempArray too.
  tempArray = std::move(anchors);
}

ComplexPath ComplexPath::GetRemainingPath(ObjectRef transform, Vec3 atPos) {
  tempArray.clear();
  if (Vertex) {
    const float now = Vertex->ClosestTime(atPos);
    // The anchors are local and `atPos` is in world space, hence the two different lookups.
    const auto isAhead = [&](Vec3 anchor) { return Vertex->ClosestTimeLocal(anchor) > now; };
    tempArray.assign(ranges::find_if(OriginalPoints, isAhead), OriginalPoints.end());
  }
  // With fewer than three anchors left, Bezier and Vertex stay empty.
  if (tempArray.size() < CurveLineSmoother::kFewestCurvePoints) {
    return {.OriginalPoints = tempArray, .VertexTransform = transform};
  }
  return CurveLineSmoother::GetBezierCurvePoints(tempArray, transform);
}

}  // namespace korva
