/*
 * Each tick returns the last item to scale 1 and enlarges the next; the modulo before the access
 * wraps the index, even if the list has shrunk.
 */
#include "game/shell/random_scale.h"

#include "engine/scene/object.h"

namespace korva {

void RandomScale::NextItem() {
  if (!IsActiveAndEnabled() || items.empty()) return;
  if (currentItem) currentItem->SetScale(1);
  index %= items.size();
  currentItem = items[index++];
  if (currentItem) currentItem->SetScale(scale);
}

}  // namespace korva
