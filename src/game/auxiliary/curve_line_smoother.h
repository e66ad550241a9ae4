// The two ways to smooth a line: a spline for short ones, a Bezier path for the rest.
#pragma once

#include "game/auxiliary/complex_path.h"

namespace korva::CurveLineSmoother {

inline constexpr float MaxAngleError = 4;
inline constexpr float MinVertexDistance = 0.1f;
inline constexpr std::size_t kFewestCurvePoints = 3;

// Keeps every point, and fills the gaps with points about `segmentSize` apart.
std::vector<Vec3> SmoothLine(std::span<const Vec3> inputPoints, float segmentSize);

// Both throw for fewer than two points.
ComplexPath GetBezierCurvePoints(const std::vector<Vec3>& points, ObjectRef t);
VertexPath GetBezierCurvePoints(const std::vector<ObjectRef>& transforms, ObjectRef t, bool isLocal);

}  // namespace korva::CurveLineSmoother
