/*
 * Draws a small town from fixed tables and puts a courier on it, ready to drive. Streets, kerbs
 * and the route are lists of corners, which all pass through the same rounding before they reach a
 * line renderer. Everything on the map shares one coordinate system centred on the map's node, so
 * the tables can be compared number by number. The order of drawing is the order of depth: grass,
 * kerbs, streets, landmarks, route, courier. The driver gets the very line that is drawn as the
 * route, so what the player sees and what the courier follows can't drift apart.
 */
#include "scenes/shopping/street_map.h"

#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_line_renderer.h"
#include "game/shopping/path_driver.h"
#include "scenes/kit/animations.h"

namespace korva {
namespace {

using Line = std::vector<Vec2>;

constexpr float kCourierSpeed = 360;
// The kerb shows by (134 - 104) / 2 = 15 on either side of a road. A bend uses up 60 of both its
// legs, so a leg between two bends must be at least 120 long. The shortest here is 240.
constexpr float kRoadWidth = 104, kKerbWidth = 134, kBendRadius = 60;
constexpr float kFar = 1000;  // Beyond the edge of the map on any screen.

// The courier faces right, so the route never leads left.
const Line kRoute{{-330, 220}, {-110, 220}, {-110, -110}, {130, -110}, {130, -450}, {330, -450}};
// The route runs along these, so a street that moves must take the route's corners with it. The
// fifth line has the same two bends as the route at (-110, -110) and (130, -110).
const Line kStreets[] = {
    {{-kFar, 220}, {kFar, 220}},
    {{-kFar, -450}, {kFar, -450}},
    {{-kFar, -800}, {kFar, -800}},
    {{-110, 700}, {kFar, 700}},
    {{-110, kFar}, {-110, -110}, {130, -110}, {130, -kFar}},
    {{590, 220}, {590, -450}},
};

// The picture's name is both the node's name and the file's name under "delivery/". Landmarks that
// come later in the table cover earlier ones.
struct Landmark {
  const char* picture;
  float x, y;
};
// From the far end of the map to the near one.
constexpr Landmark kLandmarks[] = {
    {"house_blue", 110, 850},     {"tree_cherry", 300, 840},   {"house_yellow", 480, 850}, {"flats_mint", -320, 820},
    {"tree_green", -520, 800},    {"tree_cherry", -560, 620},  {"tree_green", 250, 560},   {"tree_cherry", 420, 570},
    {"restaurant", -335, 440},    {"flats_rose", 80, 410},     {"house_purple", 340, 380}, {"flats_mint", 570, 410},
    {"house_blue", -590, 380},    {"crossing", 200, 220},      {"car", 380, 244},          {"house_yellow", 70, 56},
    {"tree_green", 250, 70},      {"tree_cherry", -420, 70},   {"flower_bed", -270, 90},   {"tree_green", -600, 40},
    {"tree_cherry", 450, 60},     {"pond", -340, -110},        {"tree_green", -580, -190}, {"home", 350, -240},
    {"tree_green", -420, -310},   {"house_blue", -230, -300},  {"tree_cherry", -30, -290}, {"crossing", -60, -450},
    {"house_purple", -330, -635}, {"tree_green", -150, -610},  {"flower_bed", -20, -580},  {"tree_cherry", -540, -640},
    {"flower_bed", 290, -570},    {"house_yellow", 490, -635}, {"tree_green", 290, -670},  {"car", -260, -780},
};

// The same line with its corners rounded off.
Line Rounded(const Line& corners) {
  // Needs at least one point, and no two neighbours may be equal, as their distance is divided by.
  // The ends are kept as they are, so a line of two points comes back unchanged.
  Line line{corners.front()};
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
    const Vec2 corner = corners[i];
    const Vec2 in = corner + glm::normalize(corners[i - 1] - corner) * kBendRadius;
    const Vec2 out = corner + glm::normalize(corners[i + 1] - corner) * kBendRadius;
    // A quadratic curve from `in` to `out`, pulled towards the corner. At the route's corner
    // (-110, 220) it starts at (-170, 220), passes (-125, 205) halfway and ends at (-110, 160).
    for (const float t : {0.f, 0.25f, 0.5f, 0.75f, 1.f})
      line.push_back(Lerp(Lerp(in, corner, t), Lerp(corner, out, t), t));
  }
  line.push_back(corners.back());
  return line;
}

Ref<UILineRenderer> DrawLine(Node map, std::string name, const Line& corners, float thickness, Color color) {
  const auto line = map.Group(std::move(name)).Add<UILineRenderer>();
  line->points = Rounded(corners);
  line->thickness = thickness;
  line->color = color;
  return line;
}

}  // namespace

Ref<PathDriver> BuildStreetMap(Node view) {
  view.Add<RectMask>();
  view.Image("Grass", "delivery/grass").Tiled().Fill();
  const Node map = view.Group("Map").At(-6, -16).Scale(0.95f);
  // All kerbs come before all streets. Street by street, the kerb of one would cut across the road
  // of another wherever they meet.
  for (const Line& street : kStreets) DrawLine(map, "Kerb", street, kKerbWidth, style::kCream);
  for (const Line& street : kStreets) DrawLine(map, "Street", street, kRoadWidth, Color::Hex(0xD9CFE0));
  for (const auto& [picture, x, y] : kLandmarks) map.Image(picture, std::string("delivery/") + picture).At(x, y);

  const Ref<UILineRenderer> route = DrawLine(map, "Route", kRoute, 26, style::kPink);
  // Six corners give 2 + 4 * 5 = 22 points, of which 21 remain. The first is now (-170, 220),
  // where the first bend begins.
  route->points.erase(route->points.begin());  // That is where the courier waits.
  const Vec2 start = kRoute.front(), goal = kRoute.back();
  map.Image("Goal", "ui/round_pink").Size(60, 60).At(goal.x, goal.y);
  map.Image("Pin", "delivery/pin").At(350, -50).Plays(kit::Bobbing(22, 0.9f));

  // The driver sits on this parent and the bobbing on the scooter alone, so the two movements
  // don't disturb each other and the shadow stays on the ground.
  const Node courier = map.Group("Courier").At(start.x, start.y);
  courier.Image("Shadow", "ui/shadow").Size(230, 56).At(4, -26);
  courier.Image("Scooter", "delivery/courier").Scale(0.92f).At(0, 70).Plays(kit::Bobbing(6, 0.24f));
  const auto driver = courier.Add<PathDriver>();
  driver->moveSpeed = kCourierSpeed;
  driver->pathLine = route;
  return driver;
}

}  // namespace korva
