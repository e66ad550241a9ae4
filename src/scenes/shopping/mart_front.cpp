// The mart from the street. The walls leave the doorway open, so that the shelves show through the glass.
#include "engine/ui/rect_mask.h"
#include "game/shopping/ui_mini_mart.h"
#include "scenes/shopping/mart_parts.h"

namespace korva {
namespace {

constexpr Vec2 kDoorway{788, 1100};
constexpr float kDoorwayY = -130;
// A door slides until its centre is its own width from the middle. So its rectangle is wider than its picture.
constexpr float kDoorTravel = 600;
// Beyond the edges of any screen, and whole numbers of bricks.
constexpr float kWallWidth = 1680, kWallHeight = 980;

void BuildWalls(Node front) {
  const auto bricks = [&](std::string name, float left, float bottom, float width, float height) {
    front.Image(std::move(name), "mart/bricks").Tiled().Pivot({0, 0}).At(left, bottom).Size(width, height);
  };
  const Vec2 half = kDoorway / 2.f;
  bricks("LeftWall", -half.x - 420, -half.y, 420, 1120);
  bricks("RightWall", half.x, -half.y, 420, 1120);
  bricks("UpperWall", -kWallWidth / 2, half.y, kWallWidth, kWallHeight);
  front.Image("Pavement", "mart/pavement").Tiled().Pivot(Align::kTop).At(0, -half.y).Size(kWallWidth, 600);
  front.Image("Kerb", "mart/skirting").Tiled().At(0, -half.y - 20).Size(kWallWidth, 56);
  front.Image("Frame", "mart/door_frame").Size(kDoorway.x + 68, kDoorway.y + 56).At(0, 6);
  front.Image("Mat", "mart/door_mat").At(0, -half.y - 96);
  for (const float side : {-1.f, 1.f}) {
    front.Image("Lamp", "mart/wall_lamp").At(side * 484, 250);
    front.Image("Planter", "mart/planter").At(side * 486, -half.y + 110);
  }

  const Node awning = front.Group("Awning", {kWallWidth, 250}).At(0, half.y + 40);
  awning.Add<RectMask>();
  awning.Image("Cloth", "mart/awning").Tiled().Size(kWallWidth + 120, 330).At(0, 40);
  front.Image("Rail", "mart/skirting").Tiled().At(0, half.y + 160).Size(kWallWidth, 56);
  front.Image("Sign", "mart/sign").At(0, half.y + 270).Scale(1.4f);
}

}  // namespace

void BuildShopFront(Ref<UIMiniMart> mart, Node screen) {
  const Node cover = screen.Image("DoorCover").Fill().Inactive();
  const Node front = cover.Group("ShopFront").At(0, kDoorwayY).Shown();
  mart->doorCover = cover;
  mart->shopFront = front;
  mart->sfxDoors = Assets::Clip("whoosh");

  const Node doorway = front.Group("Doorway", kDoorway);
  mart->doors = {doorway.Image("LeftDoor", "mart/door").Fit(kDoorTravel, kDoorway.y),
                 doorway.Image("RightDoor", "mart/door").Fit(kDoorTravel, kDoorway.y)};
  mart->doors[1]->object()->localScale.x = -1;
  BuildWalls(front);

  const Node welcome = front.Image("Welcome", "mart/aisle_sign").Size(440, 112).At(0, 260).Angle(4);
  welcome.Label("Text", style::kNumber, "Welcome!").At(0, 5);
  mart->tapToOpen = welcome;
}

}  // namespace korva
