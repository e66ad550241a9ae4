#include "scenes/shell/room.h"

namespace korva {

Room BuildRoom(Node parent) {
  // An odd number of tiles, so that one is centred on every screen.
  constexpr Vec2 kWall{3 * 1080, 1500}, kTable{5 * 360, 1030};
  return {
      .wall = parent.Image("Wall").Tiled().Size(kWall.x, kWall.y).Pivot(Align::kBottom).At(0, kTableEdgeY),
      .table = parent.Image("Table").Tiled().Size(kTable.x, kTable.y).Pivot(Align::kTop).At(0, kTableEdgeY + 4),
      .ornament = parent.Image("Ornament").Fit(300, 260).Pivot(Align::kBottom).At(-375, kTableEdgeY - 135),
      .characterPlace = parent.Group("CharacterPlace").At(0, kCharacterPlaceY),
  };
}

}  // namespace korva
