/*
 * Climbs from the object to the root for an enabled, fully transparent canvas group, then checks
 * the active state.
 */
#include "engine/ui/visibility.h"

#include "engine/ui/canvas_group.h"

namespace korva {

bool IsHidden(const Object& object) {
  for (const Object* each = &object; each; each = each->parent()) {
    const CanvasGroup* const group = FindEnabled<CanvasGroup>(*each);
    if (group && group->alpha <= 0) return true;
  }
  return !object.IsActiveInHierarchy();
}

}  // namespace korva
