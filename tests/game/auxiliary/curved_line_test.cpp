/*
 * Checks how points become smooth lines: the spline itself, the line renderers, a path that is
 * used up from the front, a path edited through markers, and a line drawn by finger. The first
 * tests call these pieces directly and compare points. The finger tests run a whole game with a
 * camera and a drawer, send it pointer input, and look at the committed points as well as at the
 * drawn pixels.
 */
#include "engine/graphics/line_renderer.h"
#include "engine/ui/ui_line_renderer.h"
#include "game/auxiliary/curve_line_drawer.h"
#include "game/auxiliary/curve_line_smoother.h"
#include "game/auxiliary/curved_line_renderer.h"
#include "game/auxiliary/path_maker_controller.h"
#include "playtest/playtest.h"
#include "support/ui_test.h"

namespace korva {
namespace {

using CurveLineSmoother::SmoothLine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using CurvedLineTest = AppTest;
using Points = std::vector<Vec3>;

TEST_F(CurvedLineTest, TheSplineFillsGapsOfTwoSegmentsOrMore) {
  const Points line = SmoothLine(Points{{0, 0, 0}, {1, 0, 0}}, 0.15f);
  // A gap of 1 holds six whole segments of 0.15, since 1 / 0.15 is about 6.7. Six segments have
  // seven points, spread evenly 1/6 apart.
  ASSERT_THAT(line, SizeIs(7));
  for (int i = 0; i < 7; ++i) EXPECT_THAT(line[i], IsAbout(i / 6.f, 0));

  // These come back as they are: no point, a single point, a gap of 0.25 that is shorter than two
  // segments, and a segment size of 0, which must not be divided by.
  const std::pair<Points, float> unchanged[] = {
      {{}, 0.15f}, {{{1, 2, 3}}, 0.15f}, {{{0, 0, 0}, {0.25f, 0, 0}}, 0.15f}, {{{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, 0}};
  for (const auto& [points, segmentSize] : unchanged) EXPECT_EQ(SmoothLine(points, segmentSize), points);
}

TEST_F(CurvedLineTest, TheRendererFlattensWhatItShowsAndScrollsItsPattern) {
  const auto line = Make<CurveLineRenderer>();
  const Points& shown = line->lineRenderer->positions;
  // There is no tail to move yet, so this must not add a point.
  line->UpdateTailPoint({1, 1, 1});
  EXPECT_THAT(shown, IsEmpty());

  line->AddPoint({0, 0, 3});
  line->AddPoint({1, 0, 3});
  line->UpdatePoints();
  EXPECT_THAT(shown, SizeIs(7));
  // Only the shown copy is flattened to z = 0; the aligned points keep their depth.
  EXPECT_EQ(shown.back(), Vec3(1, 0, 0));
  EXPECT_EQ(line->lineAlignedPoints.back().z, 3);

  Step(2);
  EXPECT_THAT(line->lineRenderer->material().textureScale, IsAbout(10, 1));
  EXPECT_THAT(line->lineRenderer->material().textureOffset, IsAbout(-0.3f, 0));
}

TEST_F(CurvedLineTest, APathGrowsInFrontAndGivesWhatLiesAhead) {
  const ObjectRef space = Object::Create("Space");
  space->SetPosition(Vec2(100, 0));
  ComplexPath path = CurveLineSmoother::GetBezierCurvePoints({{2, 1, 0}, {4, 0, 0}, {6, 1, 0}, {8, 0, 0}}, space);
  path.AddPointToVertex({0, 0, 0});
  EXPECT_THAT(path.OriginalPoints, ElementsAre(Vec3(0), Vec3(2, 1, 0), Vec3(4, 0, 0), Vec3(6, 1, 0), Vec3(8, 0, 0)));
  EXPECT_EQ(path.Vertex->localPoints().front(), Vec3(0));

  // The space is shifted by 100, so world 103 is local 3, which leaves the points at 4, 6 and 8.
  // At 5 only two are left, too few for a curve, so both the Bezier and the Vertex are missing.
  // Past the last point nothing is left.
  for (const auto& [x, left] : {std::pair{3.f, 3}, {5.f, 2}, {9.f, 0}}) {
    const ComplexPath rest = path.GetRemainingPath(space, {100 + x, 0.5f, 0});
    EXPECT_EQ(rest.OriginalPoints, Points(path.OriginalPoints.end() - left, path.OriginalPoints.end()));
    EXPECT_EQ(rest.Bezier.has_value(), left == 3);
    EXPECT_EQ(rest.Vertex.has_value(), left == 3);
  }
}

TEST_F(CurvedLineTest, ThePathMakerFollowsItsMarkersOnlyWhileEditing) {
  World::SetEditing(true);
  const auto maker = Make<PathMakerController>();
  maker->object()->SetPosition(Vec3(4, 5, 6));
  maker->object()->SetAngle(180);
  maker->Body = Object::Create("Body", maker);
  maker->LineRenderer = Make<UILineRenderer>();
  maker->UpdateChildNodes = true;
  const std::vector<Vec2>& shown = maker->LineRenderer->points;
  Step();
  // While editing, the maker is pulled back to the origin in x and y and keeps its z.
  EXPECT_EQ(maker->object()->Position(), Vec3(0, 0, 6));
  EXPECT_THAT(shown, SizeIs(1));

  maker->AddPoint({2, 1, 0});
  // The point is given in the maker's own space, and the half turn shows it at the opposite side.
  // With only the body and one marker the line stays straight and gets no points in between.
  EXPECT_THAT(shown, ElementsAre(IsAbout(0, 0), IsAbout(-2, -1)));
  maker->AddPoint({4, 0, 0});
  maker->AddPoint({6, 1, 0});
  EXPECT_GT(shown.size(), 10u);
  for (const char* name : {"Point 1", "Point 2"}) Destroy(maker->object()->FindChild(name));
  Step(2);
  // The body and the third marker remain, so the line goes straight from one to the other.
  EXPECT_THAT(shown, ElementsAre(IsAbout(0, 0), IsAbout(-6, -1)));

  World::SetEditing(false);
  maker->Body->SetLocalPosition(Vec2(9, 9));
  Step();
  // The body has moved, but outside editing the line is not rebuilt.
  EXPECT_THAT(shown.front(), IsAbout(0, 0));
}

// A white line on black, drawn from the middle of a window in which a world unit is 50 pixels.
class FingerDrawingTest : public testing::Test {
 protected:
  struct Host : CurveLineDrawer {
    // The drawer does its work in UpdateDraw, which has to be called once a frame.
    void Update() override { UpdateDraw(); }
  };

  void BuildScene() {
    drawer = Object::Create("Drawer")->Add<Host>();
    drawer->drawCamera = Object::Create("Camera")->Add<Camera>();
    drawer->drawCamera->object()->SetPosition(Vec3(0, 0, -10));
    drawer->pathMaker = Object::Create("Cursor");
    drawer->object()->Add<LineRenderer>()->SetWidth(0.2f);
    line = drawer->curveLineRenderer = drawer->object()->Add<CurvedLineRenderer>();
    drawer->SetDrawValid(true);
  }
  // The middle of the window is (270, 480) and y runs downwards, so world (1, 1) becomes (320,
  // 430).
  static Vec2 InWindow(Vec2 world) { return Vec2(270, 480) + world * Vec2(50, -50); }
  static Vec2 Wave(float x) { return {x, 2 * std::sin(1.5f * x)}; }
  void MoveTo(Vec2 world) {
    game.Move(InWindow(world));
    game.Step();
  }

  Ref<Host> drawer;
  Ref<CurvedLineRenderer> line;
  // Declared last, so that drawer and line exist before the scene fills them and are still there
  // while the game is torn down.
  Playtest game{{.scene = [this] { BuildScene(); }}};
};

TEST_F(FingerDrawingTest, ALineDrawnByPointerIsSmoothedAndShown) {
  game.Down(InWindow({0, 0}));
  game.Step();
  // Sixty frames are one second, in which the finger goes from x = 0 to x = 4.
  for (int frame = 1; frame <= 60; ++frame) MoveTo(Wave(frame / 15.f));
  EXPECT_NEAR(line->lineAlignedPoints.size(), 12, 1);  // The start, ten commits a second, and the tail.
  EXPECT_GT(line->lineRenderer->positions.size(), 25u);
  EXPECT_THAT(line->lineRenderer->positions.back(), IsAbout(4, Wave(4).y));

  const Bitmap picture = game.Picture();
  // Four bytes make a pixel and rows follow each other without gaps; the first byte is enough, as
  // the picture is black and white.
  const auto brightnessAt = [&](Vec2i pixel) { return picture.pixels.at(4 * (pixel.y * picture.size.x + pixel.x)); };
  for (float x = 0.2f; x < 3.5f; x += 0.2f) EXPECT_GT(brightnessAt(InWindow(Wave(x))), 200) << x;
  // At x = 1 the wave is almost 2 high, so this pixel lies well off the line.
  EXPECT_EQ(brightnessAt(InWindow({1, 0})), 0);
}

TEST_F(FingerDrawingTest, OnlyAMovingFingerThatMayDrawAddsToTheLine) {
  game.Down(InWindow({1, 1}));
  game.Wait(0.2f);
  EXPECT_EQ(drawer->pathMaker->Position(), Vec3(0));
  drawer->SetDrawValid(false);
  MoveTo({2, 1});
  // The cursor follows the finger even while drawing is not allowed; only the line stays as it
  // was.
  EXPECT_THAT(drawer->pathMaker->Position(), IsAbout(2, 1));
  EXPECT_THAT(line->lineAlignedPoints, SizeIs(1));

  drawer->SetDrawValid(true);
  for (const float x : {3.f, 4.f, 5.f}) MoveTo({x, 1});
  // The move to 3 is committed at once because enough time has passed. The next two come too soon
  // after it and only shift the tail, so 4 is replaced by 5.
  EXPECT_THAT(line->lineAlignedPoints, ElementsAre(IsAbout(0, 0), IsAbout(3, 1), IsAbout(5, 1)));
  EXPECT_FALSE(line->ComplexPath.Vertex);
  game.Up();
  game.Wait(0.2f);
  EXPECT_TRUE(line->ComplexPath.Vertex) << "the tail is committed after the finger has left";

  // The new start has to be set before ClearAll, which leaves the line with that one point.
  drawer->SetUp({-1, -1, 0});
  drawer->SetDrawValid(false);
  drawer->ClearAll();
  game.Step();
  EXPECT_THAT(line->lineRenderer->positions, ElementsAre(IsAbout(-1, -1)));
}

}  // namespace
}  // namespace korva
