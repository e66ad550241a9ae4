/*
 * The line lives in two lists: the raw points, and the positions that the line renderer shows.
 * Adding a point or moving the tail changes both, so the line reacts at once. UpdatePoints then
 * rebuilds the shown list from the raw one, so smoothing never builds on smoothed points.
 */
#include "game/auxiliary/curved_line_renderer.h"

#include "engine/graphics/line_renderer.h"
#include "engine/scene/object.h"
#include "game/auxiliary/curve_line_drawer.h"
#include "game/auxiliary/curve_line_smoother.h"

namespace korva {

void CurvedLineRenderer::Awake() {
  if (!lineRenderer) lineRenderer = object()->Find<LineRenderer>();
  if (!lineRenderer) lineRenderer = object()->Add<LineRenderer>();
  // One repeat of the picture is as long as the line is wide.
  lineRenderer->material().textureScale = {1 / lineRenderer->startWidth, 1};
}

void CurvedLineRenderer::Update() {
  // The offset adds up over frames: at 0.15 a frame, the pattern moves one full repeat in about 7
  // frames.
  texOffset -= texOffsetMoveSpeed;
  lineRenderer->material().textureOffset = texOffset;
}

void CurvedLineRenderer::AddPoint(Vec3 position) {
  lineRenderer->positions.push_back(position);
  lineAlignedPoints.push_back(position);
}

void CurvedLineRenderer::UpdateTailPoint(Vec3 pos) {
  // After smoothing the lists differ in length, so each moves its own last point.
  if (!lineRenderer->positions.empty()) lineRenderer->positions.back() = pos;
  if (!lineAlignedPoints.empty()) lineAlignedPoints.back() = pos;
}

void CurvedLineRenderer::UpdatePoints() {
  std::vector<Vec3>& shown = lineRenderer->positions;
  if (lineAlignedPoints.size() >= CurveLineSmoother::kFewestCurvePoints) {
    ComplexPath = CurveLineSmoother::GetBezierCurvePoints(lineAlignedPoints, object());
    shown = ComplexPath.Vertex->localPoints();
  } else {
    // One or two points are too few for a path, and ComplexPath then keeps its previous value.
    shown = CurveLineSmoother::SmoothLine(lineAlignedPoints, lineSegmentSize);
  }
  CurveLineDrawer::Flatten(shown);
}

void CurvedLineRenderer::ClearAllPoints() {
  lineAlignedPoints.clear();
  lineRenderer->positions.clear();
}

void CurvedLineRenderer::SetLineAlpha(float a) {
  // Both ends take the start's colour, so a different end colour is lost.
  lineRenderer->endColor = lineRenderer->startColor = lineRenderer->startColor.WithAlpha(a);
}

}  // namespace korva
