/*
 * Builds the scenery from back to front: the wall, the ceiling, the aisle, then the counter. That
 * order is what puts customers in the aisle before the wall and behind the counter, since later
 * siblings are drawn on top. The caller gets back the three nodes that it fills with the game's
 * parts.
 */
#include "scenes/cooking/sushi_bar.h"

#include <fmt/core.h>

#include "scenes/kit/animations.h"

namespace korva {
namespace {

constexpr float kBeamHeight = 156, kFlapWidth = 180;
constexpr int kFlapsEachSide = 4;  // Enough for the widest screen.
constexpr int kTags = 5, kTagDesigns = 3;

// Swings about its top edge. Periods that differ a little keep neighbours out of step.
Node Hanging(Node parent, std::string name, std::string_view picture, float degrees, float period) {
  return parent.Image(std::move(name), picture).Pivot(Align::kTop).Plays(kit::Swaying(degrees, period));
}

void BuildWall(Node parent) {
  const Node wall = parent.Image("Wall", "sushi_bar/wall").Fill(0, kSushiBarCounterY - 20, 0, 0).Tiled().CatchPresses();
  // With the lower anchor at mid-screen, the inset counts from there: the wall ends at -40, 20
  // below the counter's edge, so no gap shows.
  wall.Backdrop()->anchorMin.y = 0.5f;
  parent.Image("Wainscot", "sushi_bar/wainscot").At(0, kSushiBarCounterY + 90).FillWidth(200).Tiled();
  parent.Image("Window", "sushi_bar/window").At(kSushiBarCustomerX + 30, 330);
  // The curtain hides it on all but tall screens.
  parent.Image("Shelf", "sushi_bar/shelf").At(0, 800);

  const Node tags = parent.Group("Tags").Pin({0.5f, 0.55f}, 54, 532);
  for (int i = 0; i < kTags; ++i) {
    Hanging(tags, "Tag", fmt::format("sushi_bar/tag_{}", i % kTagDesigns), 1.5f, 3 + 0.3f * i).At(88.f * i, 0);
  }
}

void BuildCeiling(Node parent) {
  // The flaps hang from 16 - 156 = -140, so their top 16 is tucked behind the beam, which is built
  // last to cover them.
  const Node noren = parent.Group("Noren").Pin(Align::kTop, 0, 16 - kBeamHeight);
  for (int i = -kFlapsEachSide; i <= kFlapsEachSide; ++i) {
    // For a negative odd i the remainder is -1, which still counts as true, so the two pictures
    // alternate across the middle. The periods run from 3 to 4.2.
    Hanging(noren, "Flap", i % 2 ? "sushi_bar/noren_blossom" : "sushi_bar/noren_fish", 1, 3.6f + 0.15f * i)
        .At(kFlapWidth * i, 0);
  }
  Hanging(parent, "LeftLantern", "sushi_bar/lantern", 2.5f, 3.1f).Pin(Align::kTopLeft, 96, -60);
  Hanging(parent, "RightLantern", "sushi_bar/lantern", 2.5f, 3.5f).Pin(Align::kTopRight, -96, -60);
  parent.Image("Beam", "sushi_bar/beam").Pin(Align::kTop, 0, -kBeamHeight / 2).FillWidth(kBeamHeight).Tiled();
}

void BuildCounter(SushiBar& bar, Node parent) {
  bar.worktop = parent.Image("Worktop", "sushi_bar/worktop").Fill(0, 0, 0, 20 - kSushiBarCounterY);
  // The top edge is at -40, measured from mid-screen. The ledge covers it, reaching from -20 down
  // to -144.
  bar.worktop.Tiled().CatchPresses()->anchorMax.y = 0.5f;
  parent.Image("Ledge", "sushi_bar/ledge").At(0, kSushiBarCounterY - 62).FillWidth(124).Tiled();
  parent.Image("FishCase", "sushi_bar/fish_case").At(250, kSushiBarCounterY + 40);

  bar.mat = parent.Image("Mat", "sushi_bar/mat").Pin({0.5f, 0.36f}, 0, 20);
  const Node cat = bar.mat.Group("LuckyCat").At(-448, 16);
  // The paw turns about a point near its lower end, and the body drawn after it covers what
  // overlaps.
  cat.Image("Paw", "sushi_bar/lucky_paw").Pivot({0.5f, 0.2f}).At(52, -22).Angle(-24).Plays(kit::Swaying(12, 1.2f));
  cat.Image("Body", "sushi_bar/lucky_cat");
  bar.mat.Image("Condiments", "sushi_bar/condiments").At(444, 8);
}

}  // namespace

SushiBar BuildSushiBar(Node parent) {
  const Node scenery = parent.Group("Bar").Fill();
  SushiBar bar;
  BuildWall(scenery);
  BuildCeiling(scenery);
  bar.aisle = scenery.Group("Aisle").Fill();
  BuildCounter(bar, scenery);
  return bar;
}

}  // namespace korva
