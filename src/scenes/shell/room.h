// The streamer's room: the wall, the table and its ornament, and where she sits.
#pragma once

#include "scenes/kit/node.h"

namespace korva {

// From the centre of the screen.
inline constexpr float kTableEdgeY = -240;
// Her object stands high above her: numbers that float "by the character" start 800 px below it.
inline constexpr float kCharacterPlaceY = 1200;

struct Room {
  Node wall, table, ornament;  // Images, still without their pictures.
  Node characterPlace;
};

// `parent` is the size of the screen.
Room BuildRoom(Node parent);

// Whether the screen is tall enough for another row of things on the table.
bool HasLongTable();

}  // namespace korva
