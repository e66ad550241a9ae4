/*
 * Finds the object under a point of the screen, and the object that handles its presses. TargetAt
 * asks the cameras for a graphic first and only then for a collider, so a graphic seen by one
 * camera beats a collider seen by another. ThroughCameras turns the point into world units for
 * each camera, from the last to the first, and stops at the first find.
 */
#include "engine/input/hit_test.h"

#include "engine/core/toolchain.h"
#include "engine/graphics/camera.h"
#include "engine/input/gesture.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/visibility.h"

namespace korva::HitTest {
namespace {

// A point of the world, as one camera sees it.
struct Sight {
  Vec2 point;
  LayerMask layers;

  bool Sees(const Object& object) const { return (layers & Layers::MaskOf(object.layer)) != 0; }
};

// Finds the raycast target that is drawn last.
class GraphicSearch {
 public:
  explicit GraphicSearch(const Sight& sight) : sight_(sight) { Visit(World::Root(), {}, {}, 0); }
  Object* found() const { return found_; }

 private:
  // Walks down the tree, working out each matrix and rectangle from the parent's. An early return
  // drops the whole branch, while an object that merely fails to catch the point, or is on an
  // unseen layer, is passed over alone and its children are still searched.
  void Visit(Object& object, const Affine& parentMatrix, const Rect& parentRect, int order) {
    if (!object.IsActiveSelf()) return;
    if (const auto* group = FindEnabled<CanvasGroup>(object); group && !group->blocksRaycasts) return;
    const Affine matrix = parentMatrix * object.LocalMatrix(parentRect);
    const Rect rect = object.LocalRect(parentRect);
    // A flat matrix has no inverse, which the test of the point below needs.
    if (matrix.IsFlat() || (FindEnabled<RectMask>(object) && !matrix.Bounds(rect).Contains(sight_.point))) return;
    if (const auto* canvas = object.Find<Canvas>()) {
      if (!canvas->IsEnabled()) return;
      order = canvas->sortingOrder;
    }

    // Parents come before their children, and `>=` lets the later of equals win: after a find at
    // order 0, another at 0 replaces it and one at -1 does not.
    if (object.Find<Renderer>() && (!found_ || order >= foundOrder_) && sight_.Sees(object) &&
        Catches(object, rect, matrix.Inverse() * sight_.point)) {
      found_ = &object;
      foundOrder_ = order;
    }
    for (const auto& child : object.children()) Visit(*child, matrix, rect, order);
  }

  static bool Catches(const Object& object, const Rect& rect, Vec2 localPoint) {
    const auto catches = [&](const Component* component) {
      const auto* graphic = dynamic_cast<const Graphic*>(component);
      return graphic && graphic->raycastTarget && graphic->IsEnabled() &&
             Rect{rect.min - graphic->raycastPadding, rect.max + graphic->raycastPadding}.Contains(localPoint);
    };
    if (!object.HasSeveralRenderers()) return catches(object.Find<Renderer>());
    return ranges::any_of(object.components(), catches, &std::unique_ptr<Component>::get);
  }

  Sight sight_;
  Object* found_ = nullptr;
  int foundOrder_ = 0;
};

ObjectRef GraphicIn(const Sight& sight) { return GraphicSearch(sight).found(); }

ObjectRef ColliderIn(const Sight& sight) {
  const auto colliders = Physics2D::OverlapPointAll(sight.point);
  for (auto each = colliders.rbegin(); each != colliders.rend(); ++each) {
    // On a canvas, colliders are only triggers: its graphics and groups decide what is pressed.
    const ObjectRef object = *each;
    // Passes over colliders that nobody handles, so that the next in the list gets its chance. A
    // graphic is taken without this test and shields the colliders even if nobody handles it.
    if (sight.Sees(*object) && !object->FindInParents<Canvas>() && HandlerOf(object)) return object;
  }
  return {};
}

ObjectRef ThroughCameras(Vec2 screenPoint, ObjectRef (*search)(const Sight&)) {
  const auto& cameras = Camera::All();
  // Without a camera the middle of the screen is the world's origin: on a screen of 800 by 600,
  // the point (500, 300) becomes (1, 0).
  if (cameras.empty()) return search({(screenPoint - Screen::Size() / 2.f) / kPixelsPerUnit, Layers::kAll});
  for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
    if (ObjectRef found = search({(*camera)->ScreenToWorldPoint(screenPoint), (*camera)->cullingMask})) return found;
  }
  return {};
}

}  // namespace

ObjectRef TargetAt(Vec2 screenPoint) {
  // A wide window has ground beside the picture, and what waits out there is not to be pressed.
  if (!Rect{{0, 0}, Screen::Size()}.Contains(screenPoint)) return {};
  const ObjectRef graphic = ThroughCameras(screenPoint, GraphicIn);
  return graphic ? graphic : ThroughCameras(screenPoint, ColliderIn);
}

ObjectRef HandlerOf(ObjectRef target) {
  Object* handler = nullptr;
  for (Object* each = target.get(); each; each = each->parent()) {
    // The climb goes on to the root even after a handler is found, since a group further up that
    // is not interactable turns off all below it.
    if (const auto* group = FindEnabled<CanvasGroup>(*each); group && !group->interactable) return {};
    if (!handler) ForEachHandler(*each, [&](PointerHandler&) { handler = each; });
  }
  return handler;
}

}  // namespace korva::HitTest
