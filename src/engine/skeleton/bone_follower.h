// Keeps its object on a bone of a skeleton in the world.
#pragma once

#include "engine/skeleton/skeleton.h"

namespace korva {

class BoneFollower : public Component {
 public:
  Ref<Skeleton> skeleton;
  std::string bone;  // An unknown one throws.

  void Layout() override;
};

}  // namespace korva
