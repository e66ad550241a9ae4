/*
 * Works out which objects show in the window, and where a press would reach them, by geometry and
 * hit tests rather than from pixels. Bounds go from an object's own space through its world matrix
 * and a camera to the screen, are clipped there, and end as window pixels. Look describes each
 * unhidden object, and Describe drops those without a visible rectangle. Nothing is kept between
 * calls, so each answer is for the scene as it stands.
 */
#include "engine/scene/sight.h"

#include "engine/core/type_name.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/hit_test.h"
#include "engine/input/pointer_handler.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"

namespace korva::Sight {
namespace {

// Where in its rectangle an object is tried, along each side: the middle first, and last the rim, which is all that a
// dialog leaves of its backdrop.
constexpr std::array kTriedFractions{0.5f, 0.3f, 0.7f, 0.15f, 0.85f, 0.03f, 0.97f};

template <class T>
T* Enabled(const Object& object) {
  T* const component = object.Find<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

// Judges this object alone. Callers walk up the parents or stop descending, which is how a faded
// group hides all that lies below it.
bool HidesSubtree(const Object& object) {
  const auto* group = Enabled<CanvasGroup>(object);
  return !object.IsActiveSelf() || (group && group->alpha <= 0);
}

// Nothing when no camera shows the object.
std::optional<Affine> WorldToScreen(const Object& object) {
  const auto& cameras = Camera::All();
  // Without a camera the world's origin is the middle of the screen: (540, 960) on one of 1080 x
  // 1920.
  if (cameras.empty()) return Affine{{kPixelsPerUnit, 0}, {0, kPixelsPerUnit}, Screen::Size() / 2.f};
  for (const auto& camera : cameras) {
    // The first camera whose mask holds the object's layer decides, even if a later one shows it
    // too.
    if (camera->cullingMask & Layers::MaskOf(object.layer)) return camera->WorldToPixels(Screen::Size());
  }
  return std::nullopt;
}

template <class Visitor>
void VisitColliders(const Object& object, Visitor visit) {
  for (const auto& component : object.components()) {
    const auto* box = dynamic_cast<const BoxCollider2D*>(component.get());
    if (box && box->IsEnabled()) visit(Rect::Around(box->offset, box->size));
  }
}

// What it draws or, without that, its rectangle or its colliders.
Rect LocalBounds(const Object& object) {
  auto* const renderer = Enabled<Renderer>(object);
  const Rect own = renderer ? renderer->LocalBounds() : object.LocalRect();
  Rect bounds = own;
  // The first box replaces the empty bounds and later ones widen them. Without a collider the
  // bounds stay empty, and the object counts as a point.
  if (own.IsEmpty()) VisitColliders(object, [&](Rect box) { bounds = bounds.IsEmpty() ? box : bounds.Union(box); });
  return bounds;
}

// A part of an object in the window, less what is clipped away. An object of no size is a point, and can be seen.
std::optional<Rect> InWindow(const Object& object, const Rect& local) {
  const auto toScreen = WorldToScreen(object);
  const Affine matrix = object.WorldMatrix();
  if (!toScreen || matrix.IsFlat()) return std::nullopt;
  Rect rect = (*toScreen * matrix).Bounds(local).Intersection({Vec2(0), Screen::Size()});
  // Starts at the object itself, so its own mask and group count as well. Masks are brought to the
  // screen by the object's camera, whatever their own layer.
  for (const Object* each = &object; each; each = each->parent()) {
    if (HidesSubtree(*each)) return std::nullopt;
    if (Enabled<RectMask>(*each)) rect = rect.Intersection(toScreen->Bounds(each->WorldRect()));
  }
  // A point has an empty rectangle even in full view, so for it the test is whether the clipped
  // rectangle still holds its own centre.
  if (local.IsEmpty() ? !rect.Contains(rect.Center()) : rect.IsEmpty()) return std::nullopt;
  // The screen's y runs up and the window's down, so the upper left corner on the screen becomes
  // the least corner in the window.
  return Rect{Screen::ToWindow({rect.min.x, rect.max.y}), Screen::ToWindow({rect.max.x, rect.min.y})};
}

bool Reaches(Vec2 windowPoint, Object& object) {
  const ObjectRef target = HitTest::TargetAt(Screen::FromWindow(windowPoint));
  if (!target) return false;
  const ObjectRef handler = HitTest::HandlerOf(target);
  // An object with a handler of its own must be the one that takes the press; a button nested in
  // it does not count.
  if (object.Find<PointerHandler>()) return handler == &object;
  return target->IsWithin(object) || (handler && handler == HitTest::HandlerOf(&object));
}

void DescribeRenderer(Renderer& renderer, SeenObject& seen) {
  // What is switched off or fully transparent adds nothing. Of several renderers on one object,
  // the last with a sprite names it.
  if (!renderer.IsEnabled() || renderer.color.a <= 0) return;
  if (const auto* text = dynamic_cast<Text*>(&renderer)) seen.text = text->PlainText();
  if (const auto* image = dynamic_cast<Image*>(&renderer); image && image->sprite) {
    seen.sprite = image->sprite->name;
    if (image->type == Image::Type::Filled) seen.fill = image->fillAmount;
  }
  if (const auto* flat = dynamic_cast<SpriteRenderer*>(&renderer); flat && flat->sprite)
    seen.sprite = flat->sprite->name;
  if (const auto* skeleton = dynamic_cast<Skeleton*>(&renderer)) seen.animation = skeleton->AnimationName();
}

void ListUnder(const Object& parent, std::vector<ObjectRef>& all) {
  for (const auto& child : parent.children()) {
    // Leaves out the whole subtree with one test, since nothing under a hidden object can be seen.
    if (HidesSubtree(*child)) continue;
    all.push_back(child.get());
    ListUnder(*child, all);
  }
}

}  // namespace

std::vector<ObjectRef> Unhidden() {
  std::vector<ObjectRef> all;
  for (const auto& top : World::Root().children()) ListUnder(*top, all);
  return all;
}

std::optional<SeenObject> Describe(Object& object) {
  const auto rect = VisibleRect(object);
  if (!rect) return std::nullopt;
  SeenObject seen{.object = &object, .path = object.Path(), .rect = *rect};
  for (const auto& owned : object.components()) {
    Component& component = *owned;  // So that typeid reads the type without calling anything.
    seen.types.push_back(TypeName(typeid(component)));
    if (auto* renderer = dynamic_cast<Renderer*>(&component)) DescribeRenderer(*renderer, seen);
  }
  // A press point can cost 49 hit tests for the object's rectangle alone, so only handlers are
  // asked for one.
  if (object.Find<PointerHandler>()) seen.press = PressPoint(object);
  return seen;
}

std::vector<SeenObject> Look() {
  std::vector<SeenObject> all;
  for (const ObjectRef& object : Unhidden()) {
    if (auto seen = Describe(*object)) all.push_back(std::move(*seen));
  }
  return all;
}

// A name may itself hold a slash.
bool PathEndsWith(const Object& object, std::string_view end) {
  // Takes names off the end: for "Shop/Close", an object named Close leaves "Shop/", and its
  // parent is then held against "Shop". One named lose leaves "Shop/C", which has no slash at its
  // end, and fails.
  if (!end.ends_with(object.name)) return false;
  end.remove_suffix(object.name.size());
  if (end.empty()) return true;
  return end.ends_with('/') && object.parent() && PathEndsWith(*object.parent(), end.substr(0, end.size() - 1));
}

std::vector<ObjectRef> Matching(std::string_view pathEnd) {
  std::vector<ObjectRef> matches;
  for (const auto& top : World::Root().children()) {
    top->Visit([&](Object& each) {
      // A top object never matches itself, but a path may begin with its name, as PathEndsWith
      // climbs through every parent.
      if (&each != top.get() && PathEndsWith(each, pathEnd)) matches.push_back(&each);
    });
  }
  return matches;
}

std::optional<Rect> VisibleRect(Object& object) {
  if (!object.IsActiveInHierarchy()) return std::nullopt;
  return InWindow(object, LocalBounds(object));
}

std::optional<Vec2> PressPoint(Object& object) {
  const auto rect = VisibleRect(object);
  if (!rect) return std::nullopt;
  std::optional<Vec2> found, tried;
  const auto attempt = [&](const std::optional<Rect>& area, Vec2 fraction = Vec2(0.5f)) {
    if (found || !area) return;
    const Vec2 point = glm::round(area->At(fraction));
    // Rounding can give the same pixel twice running: from x 10 to 12, the fractions 0.5 and 0.3
    // both give 11. The exchange spares the second hit test.
    if (std::exchange(tried, point) != point && Reaches(point, object)) found = point;
  };
  for (const float y : kTriedFractions) {
    for (const float x : kTriedFractions) attempt(rect, {x, y});
  }
  // What catches its presses may lie outside its own rectangle.
  if (found) return found;
  // Tries only the middle of each active part and of each collider box, not the whole grid.
  object.Visit([&](Object& part) {
    if (found || !part.IsActiveInHierarchy()) return;
    attempt(VisibleRect(part));
    VisitColliders(part, [&](Rect box) { attempt(InWindow(part, box)); });
  });
  return found;
}

}  // namespace korva::Sight
