// Turns a moving finger into a smooth line in the plane z = 0. Its host calls UpdateDraw every frame. The line's tail
// follows the finger, and is committed as a point now and then; only a commit smooths the line.
#pragma once

#include <span>

#include "engine/graphics/ray.h"
#include "engine/scene/component.h"

namespace korva {

class Camera;
class CurvedLineRenderer;

class CurveLineDrawer : public Component {
 public:
  // Added to every point drawn. Its z is the depth at which all curved lines lie.
  static constexpr Vec3 DrawPointOffset{0};
  // Brings points to that depth.
  static void Flatten(std::span<Vec3> points);

  Ref<CurvedLineRenderer> curveLineRenderer;
  Ref<Camera> drawCamera;
  ObjectRef pathMaker;        // A cursor, which follows the finger even while it may not draw.
  float smoothFactor = 0.1f;  // The least time between two commits.
  float minimumGap = 0.1f;    // The least distance between them.

  bool IsDrawing = false;

  void SetUp(Vec3 start) { startPos = start; }
  void SetDrawValid(bool isValid) { isAbleToDraw = isValid; }
  void UpdateDraw();
  void FinishDrawing() {}  // A line ends only when it is cleared.
  void ClearAll();

 private:
  static constexpr Plane plane{.normal = {0, 0, 1}};

  void DrawTo(Vec3 hitPoint);

  Vec3 startPos{0}, lastSavedPoint{0};
  double lastUpdateTime = 0;
  Ray ray;  // Of the last move.
  bool isNewPoint = false, isAbleToDraw = false;
};

}  // namespace korva
