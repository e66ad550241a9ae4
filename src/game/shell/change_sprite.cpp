/*
 * One endless coroutine steps through the sprites; an empty list ends it at once.
 */
#include "game/shell/change_sprite.h"

#include "engine/ui/image.h"

namespace korva {

Routine ChangeSprite::CoCycle() {
  for (std::size_t i = 0; !sprites.empty(); ++i) {
    if (i >= sprites.size()) i = 0;
    avatar->sprite = sprites[i];
    co_await WaitSeconds{duration};
  }
}

}  // namespace korva
