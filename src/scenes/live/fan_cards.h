// The two cards on which a fan speaks up. Both start hidden, and hang from the top of a parent the size of the screen.
#pragma once

#include "scenes/kit/node.h"

namespace korva {

// "Request", with a UIRequestDialog.
Node BuildRequestCard(Node parent);
// "FanOffer", with a UIRewardMessage.
Node BuildFanOffer(Node parent);

}  // namespace korva
