// A rig as plain data: bones, slots, skins and keyed animations. Pixels, y up, degrees counter-clockwise.
// Everything refers to everything else by index, so posing needs no names. See rig_reader.h and rig_pose.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace korva {

struct RigTransform {
  Vec2 position{0, 0};
  float rotation = 0;
  Vec2 scale{1, 1};

  Affine ToAffine() const;
};

class Rig {
 public:
  static constexpr int kNone = -1;

  struct Bone {
    std::string name;
    int parent = kNone;  // Always comes before its children.
    RigTransform setup;
    float settle = 0;  // The seconds that it takes to follow a cut to another animation.
  };

  struct Slot {
    std::string name;
    int bone = 0;
    int attachment = kNone;
    Affine offset;  // From the picture, with its pivot at the origin, to the bone.
    Color color{1, 1, 1, 1};
  };

  struct Skin {
    std::string name;
    std::vector<std::string> pictures;  // The full picture name for each of `attachments`; empty shows nothing.
  };

  template <class Value>
  struct Key {
    float time = 0;
    Value value{};
    Ease ease = Ease::easeInOutSine;  // Of the way into this key.
  };

  template <class Value>
  struct Timeline {
    int target = 0;                // A bone or a slot.
    std::vector<Key<Value>> keys;  // In order of time; never empty.
  };

  struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Timeline<Vec2>> positions, scales;
    std::vector<Timeline<float>> rotations;
    std::vector<Timeline<Color>> colors;
    std::vector<Timeline<int>> attachments;
  };

  // Each gives kNone for an unknown name.
  int FindBone(std::string_view boneName) const;
  int FindSlot(std::string_view slotName) const;
  int FindSkin(std::string_view skinName) const;
  int FindAnimation(std::string_view animationName) const;

  std::string name;
  std::vector<Bone> bones;
  std::vector<Slot> slots;               // Back to front.
  std::vector<std::string> attachments;  // Every attachment name that a slot or a key uses.
  std::vector<Skin> skins;               // The first is always "default".
  std::vector<Animation> animations;
};

}  // namespace korva
