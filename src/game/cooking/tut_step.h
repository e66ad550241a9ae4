// One step of a hint: where the hand taps, or the path that it traces.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace korva {

enum class TutorialType { Move, Tap };

struct TutStep {
  TutorialType Type = TutorialType::Move;
  std::vector<ObjectRef> Nodes;
  std::vector<Vec2> NodePositions;  // World positions, used when there are no nodes.
  bool IsDone = false;
};

}  // namespace korva
