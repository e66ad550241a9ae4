/*
 * The outermost canvas alone converts screen points and fits itself to the view; an inner one
 * passes conversion outwards and skips fitting.
 */
#include "engine/ui/canvas.h"

#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/visibility.h"

namespace korva {

const Canvas* Canvas::Outer() const { return object()->parent()->FindInParents<Canvas>(); }

Vec2 Canvas::ScreenToWorld(Vec2 screenPoint) const {
  if (const Canvas* outer = Outer()) return outer->ScreenToWorld(screenPoint);
  return camera ? Vec2(camera->ScreenToWorldPoint(screenPoint)) : (screenPoint - Screen::Size() / 2.f) / kPixelsPerUnit;
}

void Canvas::Fit() {
  if (Outer()) return;
  Object& self = *object();
  const Vec2 screen = Screen::Size();
  const CanvasScaler* const scaler = FindEnabled<CanvasScaler>(self);
  const float factor = scaler ? scaler->ScaleFactor(screen) : 1;
  // Size and scale cancel the factor: on a screen 1920 high, a factor of 2 gives 960 canvas pixels
  // at twice the scale, which still fill the view's height.
  self.sizeDelta = screen / factor;
  self.SetScale(factor * (camera ? 2 * camera->orthographicSize / screen.y : 1 / kPixelsPerUnit));
  self.SetAngle(camera ? camera->object()->Angle() : 0);
  self.SetPosition(ScreenToWorld(screen * self.pivot));
}

}  // namespace korva
