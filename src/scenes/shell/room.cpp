#include "scenes/shell/room.h"

#include "engine/scene/screen.h"

namespace korva {

Room BuildRoom(Node parent) {
  // The wall is as wide as the widest screen. The table has an odd number of tiles, so that one is centred.
  constexpr Vec2 kWall{1440, 1500}, kTable{5 * 360, 1030};
  return {
      .wall = parent.Image("Wall").Size(kWall.x, kWall.y).Pivot(Align::kBottom).At(0, kTableEdgeY),
      .table = parent.Image("Table").Tiled().Size(kTable.x, kTable.y).Pivot(Align::kTop).At(0, kTableEdgeY + 4),
      .ornament = parent.Image("Ornament").Fit(300, 260).Pivot(Align::kBottom).At(-375, kTableEdgeY - 135),
      .characterPlace = parent.Group("CharacterPlace").At(0, kCharacterPlaceY),
  };
}

bool HasLongTable() {
  constexpr float kTallScreen = 2300;
  return Screen::Size().y >= kTallScreen;
}

}  // namespace korva
