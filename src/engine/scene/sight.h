// What a player could see and press. An object is visible when it is active, not faded out by a group, not scaled to
// nothing, on a layer that a camera shows, on the screen and not clipped away. Being covered does not hide it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace korva {

// Places are window pixels from the top left, as in a screenshot.
struct SeenObject {
  ObjectRef object;
  std::string path;
  std::vector<std::string> types;
  Rect rect;
  std::optional<std::string> text, sprite, animation;  // The text without its markup.
  std::optional<float> fill;                           // How full a bar is.
  std::optional<Vec2> press;                           // Of an object that handles presses, if one can reach it.
};

namespace Sight {

// In hierarchy order.
std::vector<SeenObject> Look();
// Nothing when it is not visible.
std::optional<SeenObject> Describe(Object& object);
// All that is neither switched off nor faded out, in hierarchy order. It is cheap, and holds whatever is visible.
std::vector<ObjectRef> Unhidden();

bool PathEndsWith(const Object& object, std::string_view end);
// Every object, seen or not, whose path ends with these whole names, such as "Shop/Close".
std::vector<ObjectRef> Matching(std::string_view pathEnd);
// Nothing when it is not visible.
std::optional<Rect> VisibleRect(Object& object);
// A point at which a press reaches the object: it hits the object or something under it, or the object is part of the
// control that takes it, as a caption is of its button.
std::optional<Vec2> PressPoint(Object& object);

}  // namespace Sight
}  // namespace korva
