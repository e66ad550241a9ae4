// What lies under a point of the screen, as the pointer finds it.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace korva::HitTest {

// The object of the topmost raycast target or, where there is none, of a world collider that leads to a handler.
ObjectRef TargetAt(Vec2 screenPoint);
// The first object from `target` upwards with an enabled PointerHandler; none under a group that is not interactable.
ObjectRef HandlerOf(ObjectRef target);
// The object that would handle a press at this point, if any.
inline ObjectRef HandlerAt(Vec2 screenPoint) { return HandlerOf(TargetAt(screenPoint)); }

}  // namespace korva::HitTest
