/*
 * Builds a skeleton's pose in steps. Reset sizes the arrays and fills in the setup, so it comes
 * before the rest; Apply lays an animation over it, and BlendTowards and SettleFrom ease between
 * poses. These change only local transforms and slots, so UpdateWorld must follow before the world
 * matrices are right.
 */
#include "engine/skeleton/rig_pose.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/core/toolchain.h"

namespace korva {
namespace {

template <class Value>
Value Mix(const Value& from, const Value& to, float amount) {
  return Lerp(from, to, amount);
}

// Clamped, since some eases overshoot.
Color Mix(const Color& from, const Color& to, float amount) {
  return Color::From(glm::clamp(Lerp(from.Vector(), to.Vector(), amount), 0.0f, 1.0f));
}

template <class Value>
Value Sample(const Rig::Timeline<Value>& timeline, float time, const Value& beforeFirstKey) {
  // Finds the first key after `time`, so a key exactly at `time` has been reached and the division
  // below is never by zero. With keys of 10 at 1 second and 20 at 3, 2 seconds is halfway, which
  // the default ease leaves at 0.5, and gives 15.
  const auto next = ranges::upper_bound(timeline.keys, time, {}, &Rig::Key<Value>::time);
  if (next == timeline.keys.begin()) return beforeFirstKey;
  const auto& last = *(next - 1);
  // Attachment indices cannot be mixed, so each holds until the next key.
  if constexpr (!std::is_integral_v<Value>) {
    if (next != timeline.keys.end()) {
      return Mix(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
    }
  }
  return last.value;
}

}  // namespace

void RigPose::Reset(const Rig& rig) {
  bones.resize(rig.bones.size());
  world.resize(rig.bones.size());
  slots.resize(rig.slots.size());
  for (size_t i = 0; i < bones.size(); ++i) bones[i] = rig.bones[i].setup;
  for (size_t i = 0; i < slots.size(); ++i) slots[i] = {rig.slots[i].attachment, rig.slots[i].color};
}

void RigPose::Apply(const Rig& rig, const Rig::Animation& animation, float time) {
  // Bone keys are relative to the setup: added for position and rotation, multiplied for scale.
  // Each line overwrites its target, so applying twice does not add up.
  for (const auto& line : animation.positions) {
    bones[line.target].position = rig.bones[line.target].setup.position + Sample(line, time, Vec2{0, 0});
  }
  for (const auto& line : animation.rotations) {
    bones[line.target].rotation = rig.bones[line.target].setup.rotation + Sample(line, time, 0.0f);
  }
  for (const auto& line : animation.scales) {
    bones[line.target].scale = rig.bones[line.target].setup.scale * Sample(line, time, Vec2{1, 1});
  }
  // Slot keys are absolute, and before the first one the setup's own value stands.
  for (const auto& line : animation.colors) {
    slots[line.target].color = Sample(line, time, rig.slots[line.target].color);
  }
  for (const auto& line : animation.attachments) {
    slots[line.target].attachment = Sample(line, time, rig.slots[line.target].attachment);
  }
}

void RigPose::BlendTowards(const RigPose& other, float amount) {
  for (size_t i = 0; i < bones.size(); ++i) {
    bones[i].position = Mix(bones[i].position, other.bones[i].position, amount);
    // Turns the shorter way: from 350 to 10 the difference of -340 becomes 20, so half of it leads
    // to 360, not 180.
    bones[i].rotation += std::remainder(other.bones[i].rotation - bones[i].rotation, 360.0f) * amount;
    bones[i].scale = Mix(bones[i].scale, other.bones[i].scale, amount);
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    slots[i].color = Mix(slots[i].color, other.slots[i].color, amount);
    // A picture cannot be half swapped, so it changes at the middle of the blend.
    if (amount >= 0.5f) slots[i].attachment = other.slots[i].attachment;
  }
}

void RigPose::SettleFrom(const Rig& rig, const std::vector<RigTransform>& before, float seconds) {
  for (size_t i = 0; i < before.size(); ++i) {
    // Also passes over a bone whose settle is 0, before the division by it.
    if (seconds >= rig.bones[i].settle) continue;
    // With a settle of 0.2, after 0.1 seconds the ease turns 0.5 into 0.75, and the bone is three
    // quarters of the way to its new place.
    const float amount = Evaluate(Ease::easeOutQuad, seconds / rig.bones[i].settle);
    // Not the shorter way round, which may be through the joint.
    bones[i] = {Mix(before[i].position, bones[i].position, amount), Mix(before[i].rotation, bones[i].rotation, amount),
                Mix(before[i].scale, bones[i].scale, amount)};
  }
}

void RigPose::UpdateWorld(const Rig& rig) {
  // One pass is enough, since a parent's matrix is done before its children need it.
  for (size_t i = 0; i < bones.size(); ++i) {
    const int parent = rig.bones[i].parent;
    world[i] = parent == Rig::kNone ? bones[i].ToAffine() : world[parent] * bones[i].ToAffine();
  }
}

}  // namespace korva
