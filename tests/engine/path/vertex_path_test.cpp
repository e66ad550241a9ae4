/*
 * Samples Bezier paths through given anchors and checks the vertices that come out: their ends,
 * the bend between neighbours, their spacing and the mapping from a point to a time along the
 * path.
 */
#include "engine/path/vertex_path.h"

#include "support/ui_test.h"

namespace korva {
namespace {

using VertexPathTest = AppTest;

VertexPath Sample(std::vector<Vec3> anchors, float maxAngle = 4, float minDistance = 0.1f, ObjectRef space = {}) {
  return VertexPath(BezierPath(anchors), space, maxAngle, minDistance);
}

TEST_F(VertexPathTest, BendsSmoothlyThroughItsAnchors) {
  const std::vector<Vec3> anchors{{0, 0, 3}, {10, 10, 3}, {20, 0, 3}, {30, 10, 3}};
  const std::vector<Vec3> points = Sample(anchors).localPoints();
  // The anchors lie at z 3, but the path is flat and its points have z 0.
  EXPECT_EQ(points.front(), Vec3(0, 0, 0));
  EXPECT_EQ(points.back(), Vec3(30, 10, 0));
  EXPECT_THAT(BezierPath(anchors).Point(1, 1), IsAbout(20, 0));
  // Compares each step with the one before, hence the start at 2. Neighbours may turn by up to 8
  // degrees where sampling asks for 4.
  for (std::size_t i = 2; i < points.size(); ++i) {
    const Vec3 in = glm::normalize(points[i - 1] - points[i - 2]), out = glm::normalize(points[i] - points[i - 1]);
    EXPECT_GT(glm::dot(in, out), std::cos(glm::radians(8.f))) << "a corner at vertex " << i - 1;
  }

  const std::vector<Vec3> sparse = Sample(anchors, 4, 3).localPoints();
  for (std::size_t i = 1; i < sparse.size(); ++i) EXPECT_GE(glm::distance(sparse[i - 1], sparse[i]), 3);
  EXPECT_LT(Sample(anchors, 20).localPoints().size(), points.size() / 2);
}

TEST_F(VertexPathTest, CopesWithAnchorsThatMakeNoCurve) {
  // Doubled anchors on a straight line add no vertices: just the two ends remain.
  EXPECT_THAT(Sample({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {5, 0, 0}}).localPoints(),
              testing::ElementsAre(IsAbout(0, 0), IsAbout(5, 0)));
  EXPECT_THAT(Sample({{0, 0, 0}, {5, 0, 0}, {0, 0, 0}}).localPoints(),
              testing::ElementsAre(IsAbout(0, 0), IsAbout(5, 0), IsAbout(0, 0)));
  // A path without length has only time 0 to give, and a single anchor makes no path at all.
  EXPECT_EQ(Sample({{0, 0, 0}, {0, 0, 0}}).ClosestTime({1, 1, 0}), 0);
  EXPECT_THROW(Sample({{0, 0, 0}}), std::invalid_argument);
}

TEST_F(VertexPathTest, FindsTheClosestTimeByLengthInItsObjectsSpace) {
  const ObjectRef space = Object::Create("Space");
  space->SetPosition(Vec2(100, 0));
  space->SetScale(2);
  const VertexPath path = Sample({{0, 0, 0}, {1, 0, 0}, {10, 0, 0}}, 4, 0.1f, space);
  // Scaled by 2 and moved by 100, the path runs from 100 to 120, so 105 is a quarter of the way.
  // Time goes by length: the anchor in the middle, at a tenth, does not shift it.
  EXPECT_NEAR(path.ClosestTime({105, 7, 0}), 0.25f, 1e-4f);
  EXPECT_EQ(path.ClosestTime({0, 0, 0}), 0);
  EXPECT_EQ(path.ClosestTime({200, 0, 0}), 1);
}

}  // namespace
}  // namespace korva
