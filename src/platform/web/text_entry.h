// The page's own text field, which raises a phone's keyboard, kept over the game's field that has the focus.
#pragma once

#include "engine/scene/component.h"

namespace korva::TextEntry {

// Shows the page's field over the focused one, moves it along, and takes it away with the focus.
void Follow(Ref<Component> focus);

}  // namespace korva::TextEntry
