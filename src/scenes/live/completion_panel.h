// The end of a show: the stream as a post with its likes and comments, and the reward meter under it.
#pragma once

#include "scenes/kit/node.h"

namespace korva {

class GameUIController;
class UIMukbang;

// `parent` is the size of the screen.
void BuildCompletionPanel(UIMukbang& show, GameUIController& hub, Node parent);

}  // namespace korva
