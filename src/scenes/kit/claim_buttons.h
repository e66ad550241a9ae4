// The two ways to take a reward, each showing "Claim", a coin and an amount. The faces have the children "Coin" and
// "Amount".
#pragma once

#include "scenes/kit/node.h"

namespace korva::kit {

// "ClaimVideo": the main button, for the larger amount.
Node VideoClaimButton(Node parent);
// "Claim": the smaller one, which goes under it.
Node PlainClaimButton(Node parent);

}  // namespace korva::kit
