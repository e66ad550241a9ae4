// A fan's offer during a show: coins for a rewarded video.
#pragma once

#include "game/live/fan_card.h"

namespace korva {

class UIRewardMessage : public FanCard {
 public:
  void ShowUp(const std::string& requesterName, int offered);
  void Hide();
  void WatchAdsClaim();

 private:
  void OnClaim();

  int reward = 0;
};

}  // namespace korva
