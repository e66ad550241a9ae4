// The reward of a finished live: the base amount, or for a video the multiple that a sweeping pointer stands on.
// Claiming pays, and moves on to the next Home.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/ranged.h"

namespace korva {

class CanvasGroup;
class Text;

struct RewardX {
  int X = 1;
  Ranged::rfloat PosRange;  // Of the pointer's local x.
};

class Rewardometer : public Component {
 public:
  Ref<CanvasGroup> canvas;
  ObjectRef pointer;
  std::vector<RewardX> rewards;  // At least one; from left to right, without gaps.
  float pointerMoveTime = 1;     // Of one sweep.
  Ref<Text> txtReward, txtRewardX;
  ObjectRef rewardCoinIcon;

  void ShowUp(int reward, std::string liveKind);
  void OnClaim();
  void WatchAdsClaim();
  void OnRewardX();
  void UpdateCoin(int amount);

  // After the tweens, so that the amount on the screen is that of the pointer on the screen.
  void Animate() override;

 private:
  int MultipliedReward() const;

  int baseReward = 0, finalReward = 0;
  std::string screen;
};

}  // namespace korva
