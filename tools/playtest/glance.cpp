/*
 * Answers each question by walking the list of objects taken when the Glance was made, in its
 * order, and measures only those that pass the simpler tests.
 */
#include "playtest/glance.h"

#include "engine/input/pointer_handler.h"
#include "engine/physics/box_collider_2d.h"

namespace korva {

std::optional<SeenObject> Glance::Find(std::string_view pathEnd) const {
  for (const ObjectRef& object : objects_) {
    if (!Sight::PathEndsWith(*object, pathEnd)) continue;
    if (auto seen = Sight::Describe(*object)) return seen;
  }
  return std::nullopt;
}

std::optional<Vec2> Glance::Reach(std::string_view pathEnd) const {
  for (const ObjectRef& object : objects_) {
    // A match that has no handler or no point to press is passed over, so a later object with the
    // same path end can still be found.
    if (!Sight::PathEndsWith(*object, pathEnd) || !object->Find<PointerHandler>()) continue;
    if (const auto point = Sight::PressPoint(*object)) return point;
  }
  return std::nullopt;
}

std::vector<ObjectRef> Glance::Controls() const {
  std::vector<ObjectRef> controls;
  for (const ObjectRef& object : objects_) {
    if (object->Find<PointerHandler>() && Sight::VisibleRect(*object)) controls.push_back(object);
  }
  return controls;
}

std::vector<Rect> Glance::DropPlaces() const {
  std::vector<Rect> places;
  for (const ObjectRef& object : objects_) {
    // Colliders with a handler found by FindInParents are left out, as things to press rather than
    // places.
    if (!object->Find<BoxCollider2D>() || object->FindInParents<PointerHandler>()) continue;
    if (const auto rect = Sight::VisibleRect(*object)) places.push_back(*rect);
  }
  return places;
}

}  // namespace korva
