/*
 * Carries a bone's origin from rig pixels through world units to the skeleton's place, and puts
 * its object there.
 */
#include "engine/skeleton/bone_follower.h"

#include "engine/scene/object.h"

namespace korva {

void BoneFollower::Layout() {
  // An unknown bone has the index -1, for which at() throws.
  const Vec2 pixels = skeleton->ApplyAnimation().world.at(skeleton->rig->FindBone(bone)).origin;
  object()->SetPosition(skeleton->object()->WorldMatrix() * (pixels / kPixelsPerUnit));
}

}  // namespace korva
