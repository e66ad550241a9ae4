/*
 * Settles on an animator once, and without one does nothing; the state is played before the
 * trigger is set.
 */
#include "game/shell/quick_anim_player.h"

#include "engine/animator/animator.h"
#include "engine/scene/object.h"

namespace korva {

void QuickAnimPlayer::Start() {
  if (!anim) anim = object()->Find<Animator>();
  if (!anim) return;
  anim->Play(animName);
  anim->SetTrigger(triggerName);
  anim->keepStateOnDisable = true;
}

}  // namespace korva
