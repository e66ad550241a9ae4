// The order game's two cards: the rules before it, and the reward after it.
#pragma once

#include "scenes/kit/node.h"

namespace korva {

class MiniGame;

void BuildStartPanel(MiniGame& game, Node parent);
void BuildWinPanel(MiniGame& game, Node parent);

}  // namespace korva
