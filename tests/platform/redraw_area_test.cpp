#include "platform/redraw_area.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

constexpr Vec2i kWindow{320, 640};

WindowQuad QuadOver(Rect pixels, std::uint64_t picture = 1) {
  WindowQuad quad{.picture = picture, .viewport = {{0, 0}, kWindow}};
  const Vec2 corners[] = {pixels.min, {pixels.max.x, pixels.min.y}, pixels.max, {pixels.min.x, pixels.max.y}};
  for (int i = 0; i < 4; ++i)
    quad.quad[i] = {.position = corners[i], .uv = corners[i] / 100.f, .color = {255, 0, 0, 255}};
  quad.placed = quad.quad;
  return quad;
}

// The same picture put `by` so many pixels further, and shown there, or with `shownBefore`, still shown where it was.
WindowQuad Moved(WindowQuad quad, Vec2 by, bool shownBefore = false) {
  for (DeviceVertex& corner : quad.placed) corner.position += by;
  if (!shownBefore) quad.quad = quad.placed;
  return quad;
}

std::array<Vec2, 4> PlacesOf(const DeviceQuad& quad) {
  return {quad[0].position, quad[1].position, quad[2].position, quad[3].position};
}

bool Covers(const std::vector<Rect>& area, Vec2 pixel) {
  return std::ranges::any_of(area, [&](const Rect& part) { return part.Contains(pixel); });
}

const Rect kLow{{10, 10}, {60, 60}}, kHigh{{200, 500}, {260, 560}}, kMiddle{{40, 40}, {90, 90}};
const WindowQuad kGround = QuadOver({{0, 0}, kWindow}, 7);

TEST(ChangedArea, CoversWhatMovedChangedOrReorderedAndNothingElse) {
  struct Case {
    const char* what;
    std::vector<WindowQuad> before, now;
    std::vector<Vec2> changed, kept;
  };
  const Case cases[] = {
      {"the same frame", {kGround, QuadOver(kLow)}, {kGround, QuadOver(kLow)}, {}, {{30, 30}, {230, 530}}},
      {"a quad moved", {kGround, QuadOver(kLow)}, {kGround, QuadOver(kHigh)}, {{30, 30}, {230, 530}}, {{150, 300}}},
      {"its picture changed", {kGround, QuadOver(kLow, 1)}, {kGround, QuadOver(kLow, 2)}, {{30, 30}}, {{230, 530}}},
      {"one came", {kGround}, {kGround, QuadOver(kHigh)}, {{230, 530}}, {{30, 30}}},
      {"one went", {kGround, QuadOver(kHigh), QuadOver(kLow)}, {kGround, QuadOver(kLow)}, {{230, 530}}, {{150, 300}}},
      {"two swapped places in the order",
       {kGround, QuadOver(kLow, 1), QuadOver(kMiddle, 2)},
       {kGround, QuadOver(kMiddle, 2), QuadOver(kLow, 1)},
       {{50, 50}},
       {{230, 530}}},
      {"the same quad twice, one gone",
       {kGround, QuadOver(kLow), QuadOver(kLow)},
       {kGround, QuadOver(kLow)},
       {{30, 30}},
       {{230, 530}}},
  };
  for (const Case& each : cases) {
    std::vector<WindowQuad> now = each.now;
    const std::vector<Rect> area = ChangedArea(each.before, now, kWindow);
    EXPECT_EQ(area.empty(), each.changed.empty()) << each.what;
    for (const Vec2 pixel : each.changed) EXPECT_TRUE(Covers(area, pixel)) << each.what << " at " << pixel.x;
    for (const Vec2 pixel : each.kept) EXPECT_FALSE(Covers(area, pixel)) << each.what << " at " << pixel.x;
    for (std::size_t i = 0; i < area.size(); ++i) {
      for (std::size_t j = i + 1; j < area.size(); ++j) EXPECT_FALSE(area[i].Overlaps(area[j])) << each.what;
    }
  }
}

TEST(ChangedArea, LeavesAQuadThatCreepsWhereItIsShownUntilItIsTooFarAwayOrStops) {
  const WindowQuad low = QuadOver(kLow);
  WindowQuad tinted = Moved(low, {0.4f * kCreep, 0});
  for (DeviceVertex& corner : tinted.quad) corner.color = {0, 0, 255, 255};
  struct Case {
    const char* what;
    WindowQuad before, now;
    bool isChanged;
  };
  const Case cases[] = {
      {"creeping a little", low, Moved(low, {0.6f * kCreep, -0.2f * kCreep}), false},
      {"creeping on, still short", Moved(low, {0.4f * kCreep, 0}, true), Moved(low, {0.9f * kCreep, 0}), false},
      {"creeping on too far", Moved(low, {0.6f * kCreep, 0}, true), Moved(low, {0, kCreep}), true},
      {"stopped short of where it is shown", Moved(low, {0.6f * kCreep, 0}, true), Moved(low, {0.6f * kCreep, 0}),
       true},
      {"back where it is shown", Moved(low, {0.6f * kCreep, 0}, true), low, false},
      {"creeping in another tint", low, tinted, true},
  };
  for (const Case& each : cases) {
    std::vector<WindowQuad> now{kGround, each.now};
    const std::vector<Rect> area = ChangedArea(std::vector{kGround, each.before}, now, kWindow);
    EXPECT_EQ(Covers(area, kLow.Center()), each.isChanged) << each.what;
    EXPECT_FALSE(Covers(area, {230, 530})) << each.what;
    EXPECT_EQ(PlacesOf(now[1].quad), PlacesOf(each.isChanged ? each.now.placed : each.before.quad)) << each.what;
    EXPECT_EQ(PlacesOf(now[1].placed), PlacesOf(each.now.placed)) << each.what;
  }
}

TEST(ChangedArea, GivesTheWholeWindowWhenMostOfItChangedAndFewPartsWhenMuchIsScattered) {
  const std::vector<Rect> whole{Rect{{0, 0}, kWindow}};
  const std::vector<WindowQuad> ground{kGround};
  std::vector<WindowQuad> otherGround{QuadOver({{0, 0}, kWindow}, 8)};
  EXPECT_EQ(ChangedArea(ground, otherGround, kWindow), whole);

  std::vector<WindowQuad> before{kGround}, now{kGround};
  for (int row = 0; row < 10; ++row) now.push_back(QuadOver(Rect::Around({100, 30 + 64 * row}, {8, 8})));
  const std::vector<Rect> area = ChangedArea(before, now, kWindow);
  EXPECT_LE(area.size(), 8u);
  for (int row = 0; row < 10; ++row) EXPECT_TRUE(Covers(area, {100, 30 + 64 * row})) << row;
  EXPECT_FALSE(Covers(area, {300, 300}));
}

TEST(ChangedArea, DrawsChangesSideBySideApartAndEachOnlyAsHighAsItself) {
  const Rect left{{10, 10}, {40, 40}}, right{{250, 100}, {290, 300}};
  const std::vector<WindowQuad> before{kGround};
  std::vector<WindowQuad> now{kGround, QuadOver(left), QuadOver(right)};
  const std::vector<Rect> area = ChangedArea(before, now, kWindow);
  EXPECT_EQ(area.size(), 2u);
  for (const Vec2 pixel : {left.Center(), right.Center(), right.min + 1.f, right.max - 1.f}) {
    EXPECT_TRUE(Covers(area, pixel)) << pixel.x << ", " << pixel.y;
  }
  for (const Vec2 pixel : {Vec2{150, 25}, Vec2{25, 200}, Vec2{270, 20}}) {
    EXPECT_FALSE(Covers(area, pixel)) << pixel.x << ", " << pixel.y;
  }
  EXPECT_FALSE(area[0].Overlaps(area[1]));
}

WindowQuad Opaque(WindowQuad quad) {
  quad.opaqueMiddle = 1;
  return quad;
}

TEST(IsCovered, OnlyWhereTheOpaqueMiddlesOfQuadsPaintEveryPixel) {
  const Rect part{{100, 100}, {200, 200}};
  WindowQuad tinted = Opaque(QuadOver(part)), turned = Opaque(QuadOver(part)), middling = Opaque(QuadOver(part));
  tinted.quad[2].color[3] = 254;
  const Vec2 middle = part.Center();
  for (DeviceVertex& corner : turned.quad) {  // The same square, a little turned about its middle, and larger.
    const Vec2 offset = corner.position - middle;
    corner.position = middle + Vec2(offset.x - 0.1f * offset.y, offset.y + 0.1f * offset.x) * 1.5f;
  }
  WindowQuad turnedLess = turned, middleOnly = Opaque(QuadOver({{90, 90}, {210, 210}}));
  turnedLess.opaqueMiddle = 0.6f;  // About its middle, 90 pixels wide, turned: what fits upright is narrower.
  middleOnly.opaqueMiddle = 0.9f;  // 108 pixels about its middle.
  middling.opaqueMiddle = 0.5f;
  WindowQuad clipped = Opaque(QuadOver({{0, 0}, {300, 300}}));
  clipped.viewport = {{0, 0}, {150, 640}};  // Only its own viewport is drawn.
  struct Case {
    const char* what;
    std::vector<WindowQuad> quads;
    bool isCovered;
  };
  const Case cases[] = {
      {"an opaque quad over it", {Opaque(QuadOver({{90, 90}, {210, 210}}))}, true},
      {"the same, its picture not opaque", {QuadOver({{90, 90}, {210, 210}})}, false},
      {"the same, its tint not opaque at a corner", {tinted}, false},
      {"a larger one turned over it", {turned}, true},
      {"its middle alone opaque, turned", {turnedLess}, false},
      {"its middle alone opaque, over it", {middleOnly}, true},
      {"its middle alone opaque, within it", {middling}, false},
      {"two side by side, meeting",
       {Opaque(QuadOver({{0, 0}, {150, 300}})), Opaque(QuadOver({{150, 0}, {300, 300}}))},
       true},
      {"two meeting within a pixel",
       {Opaque(QuadOver({{0, 0}, {150.3f, 300}})), Opaque(QuadOver({{150.3f, 0}, {300, 300}}))},
       true},
      {"two with a gap", {Opaque(QuadOver({{0, 0}, {150, 300}})), Opaque(QuadOver({{151, 0}, {300, 300}}))}, false},
      {"one short of a pixel's middle", {Opaque(QuadOver({{100.6f, 100}, {200, 200}}))}, false},
      {"one to a pixel's middle", {Opaque(QuadOver({{100, 100}, {199.5f, 200}}))}, false},
      {"one past a pixel's middle", {Opaque(QuadOver({{100.4f, 99.6f}, {199.6f, 200.4f}}))}, true},
      {"one cut short by its viewport", {clipped}, false},
      {"the same, with one beside it", {clipped, Opaque(QuadOver({{150, 100}, {200, 200}}))}, true},
      {"none", {}, false},
  };
  for (const Case& each : cases) EXPECT_EQ(IsCovered(each.quads, part), each.isCovered) << each.what;
}

TEST(ShownParts, DrawInsideAnOpaqueQuadThatHidesMuchOnlyFromItOn) {
  const Rect part{{0, 0}, kWindow}, panel{{20, 100}, {300, 500}};
  const std::vector<Rect> area{part};
  // The ground, a picture on it, the panel over both and a label on the panel.
  const std::vector<WindowQuad> quads{Opaque(kGround), QuadOver({{40, 120}, {280, 480}}), Opaque(QuadOver(panel)),
                                      QuadOver({{60, 200}, {200, 240}})};
  const std::vector<ShownPart> parts = ShownParts(area, quads);
  ASSERT_EQ(parts.size(), 5u);
  EXPECT_EQ(parts[0], (ShownPart{panel, 2}));
  float pixels = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    pixels += parts[i].pixels.Size().x * parts[i].pixels.Size().y;
    EXPECT_EQ(parts[i].firstShown, i == 0 ? 2u : 0u) << i;
    for (std::size_t j = i + 1; j < parts.size(); ++j) EXPECT_FALSE(parts[i].pixels.Overlaps(parts[j].pixels));
  }
  EXPECT_EQ(pixels, kWindow.x * kWindow.y) << "the parts cover the window";

  struct Case {
    const char* what;
    std::vector<WindowQuad> quads;
  };
  const Case whole[] = {
      {"the panel not opaque", {Opaque(kGround), QuadOver({{40, 120}, {280, 480}}), QuadOver(panel)}},
      {"the panel small",
       {Opaque(kGround), QuadOver({{40, 120}, {280, 480}}), Opaque(QuadOver({{20, 100}, {80, 160}}))}},
      {"the panel first", {Opaque(QuadOver(panel)), QuadOver({{40, 120}, {280, 480}})}},
  };
  for (const Case& each : whole) EXPECT_EQ(ShownParts(area, each.quads), std::vector{ShownPart{part}}) << each.what;
}

}  // namespace
}  // namespace korva
