/*
 * Finds a rig's bones, slots, skins and animations by name, all through one search that returns an
 * index into their vector.
 */
#include "engine/skeleton/rig.h"

#include <algorithm>

#include "engine/core/toolchain.h"

namespace korva {
namespace {

template <class Named>
int IndexOf(const std::vector<Named>& items, std::string_view name) {
  // Compares from the front, so the first of two equal names wins and the cost grows with the
  // list.
  const auto found = ranges::find(items, name, &Named::name);
  return found == items.end() ? Rig::kNone : static_cast<int>(found - items.begin());
}

}  // namespace

Affine RigTransform::ToAffine() const { return Affine::From(position, rotation, scale); }

int Rig::FindBone(std::string_view boneName) const { return IndexOf(bones, boneName); }
int Rig::FindSlot(std::string_view slotName) const { return IndexOf(slots, slotName); }
int Rig::FindSkin(std::string_view skinName) const { return IndexOf(skins, skinName); }
int Rig::FindAnimation(std::string_view animationName) const { return IndexOf(animations, animationName); }

}  // namespace korva
