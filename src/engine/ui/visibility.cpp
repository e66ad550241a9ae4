#include "engine/ui/visibility.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"

namespace korva {

bool IsHidden(const Object& object) {
  for (const Object* each = &object; each; each = each->parent()) {
    const CanvasGroup* const group = each->Find<CanvasGroup>();
    if (group && group->IsEnabled() && group->alpha <= 0) return true;
  }
  return !object.IsActiveInHierarchy();
}

}  // namespace korva
