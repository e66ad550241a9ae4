// Keeps the raw points of a line, shows them smoothed in a line renderer, and makes its pattern crawl.
#pragma once

#include "engine/scene/component.h"
#include "game/auxiliary/complex_path.h"

namespace korva {

class LineRenderer;

class CurvedLineRenderer : public Component {
 public:
  Ref<LineRenderer> lineRenderer;  // By default the one on the same object, which is added if need be.
  float lineSegmentSize = 0.15f;
  Vec2 texOffsetMoveSpeed{0.15f, 0};  // Repeats a frame.

  std::vector<Vec3> lineAlignedPoints;  // As drawn; the last is the tail.
  korva::ComplexPath ComplexPath;       // The last that was built.

  void Awake() override;
  void Update() override;

  // These two show the point as it is, until the next UpdatePoints. An empty line has no tail to move.
  void AddPoint(Vec3 position);
  void UpdateTailPoint(Vec3 pos);
  void UpdatePoints();
  void ClearAllPoints();
  void SetLineAlpha(float a);

 private:
  Vec2 texOffset{0};
};

// The same component under its other name.
class CurveLineRenderer : public CurvedLineRenderer {};

}  // namespace korva
