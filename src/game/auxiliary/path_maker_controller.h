// An authoring tool: while a scene is edited, it keeps a UI line laid smoothly through marker objects.
#pragma once

#include "engine/scene/component.h"

namespace korva {

class UILineRenderer;

class PathMakerController : public Component {
 public:
  Ref<UILineRenderer> LineRenderer;
  ObjectRef Body;  // The first marker, and the model of the others.
  std::vector<ObjectRef> ListTransforms;
  bool UpdateChildNodes = false;  // Otherwise the path stays as it is.

  std::vector<Vec3> WayPoints;

  void EditorUpdate() override;

  void AddPoint(Vec3 point);
  void UpdatePoints();
  // Brings the way points to the drawing depth, without redrawing.
  void Refresh();
};

}  // namespace korva
