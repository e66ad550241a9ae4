// One look at the screen, for those who look several times a second: only what is asked for is examined.
// It holds for the frame in which it was taken.
#pragma once

#include "engine/scene/sight.h"

namespace korva {

class Glance {
 public:
  // The first visible object whose path ends so.
  std::optional<SeenObject> Find(std::string_view pathEnd) const;
  // Where to press the first control whose path ends so and that a press reaches.
  std::optional<Vec2> Reach(std::string_view pathEnd) const;

  // The visible objects that handle presses, within reach or not.
  std::vector<ObjectRef> Controls() const;
  // The visible places that notice what is dragged into them.
  std::vector<Rect> DropPlaces() const;

 private:
  std::vector<ObjectRef> objects_ = Sight::Unhidden();
};

}  // namespace korva
