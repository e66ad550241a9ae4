// One pose of a rig. Its buffers are sized by the first Reset and reused: nothing here allocates after that.
//
//   pose.Reset(rig);
//   pose.Apply(rig, body, time);  // Then any further tracks, which override only what they key.
//   pose.UpdateWorld(rig);
#pragma once

#include <vector>

#include "engine/skeleton/rig.h"

namespace korva {

struct RigPose {
  struct Slot {
    int attachment = Rig::kNone;  // An index into the current skin's pictures.
    Color color{1, 1, 1, 1};
  };

  // Back to the setup pose.
  void Reset(const Rig& rig);

  // Sets what the animation keys to its value at `time`, and leaves the rest. The last key holds from then on:
  // looping is up to the caller.
  void Apply(const Rig& rig, const Rig::Animation& animation, float time);

  // Moves this pose towards another of the same rig: 0 keeps it, 1 makes it `other`. Attachments change half way,
  // and rotations take the shorter way round.
  void BlendTowards(const RigPose& other, float amount);

  // Holds back the bones that settle, on their way from where they stood `seconds` ago.
  void SettleFrom(const Rig& rig, const std::vector<RigTransform>& before, float seconds);

  void UpdateWorld(const Rig& rig);

  // From a slot's picture (pixels, pivot at the origin, y up) to the rig's space. Valid after UpdateWorld.
  Affine SlotToRig(const Rig& rig, size_t slot) const { return world[rig.slots[slot].bone] * rig.slots[slot].offset; }

  std::vector<RigTransform> bones;  // Each relative to its parent.
  std::vector<Slot> slots;
  std::vector<Affine> world;  // From each bone to the rig's space.
};

}  // namespace korva
