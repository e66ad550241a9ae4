// The sushi that a fan asks for, and what they pay: on the fan page, and as a reminder in the sushi game.
#pragma once

#include "game/live/fan_card.h"

namespace korva {

class UIRequestDialog : public FanCard {
 public:
  Ref<Text> txtRequesterName, txtReward;

  // `callback` runs when the animation ends, and without one not at all.
  void ShowUp(const std::string& requesterName, const std::string& requestContent, const std::string& reward,
              Action callback, float delay, bool isAnimated);
};

}  // namespace korva
