// Leads a playtest through the places and dialogs that the automatic player passes by, and keeps each as busy as a
// player could. It starts and ends on Home, on a day when everything is open.
#pragma once

#include "playtest/player.h"

namespace korva {

void TakeTour(Playtest& game, Player& player);

}  // namespace korva
