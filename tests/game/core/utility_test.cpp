/*
 * Checks angles, launch impulses, segment crossings, file saving, object layers and tile layouts
 * against values worked out by hand. The launch test is the exception: it lets the physics run and
 * measures how close the body comes. Boundary inputs such as zero vectors, null objects and empty
 * grids stand beside the ordinary ones, since callers get a defined result or an exception for
 * them.
 */
#include "game/core/utility.h"

#include <nlohmann/json.hpp>

#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"
#include "engine/storage/storage.h"
#include "game/core/game_object_extensions.h"
#include "game/core/tile_generator.h"
#include "support/ui_test.h"

namespace korva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using UtilityTest = AppTest;

TEST_F(UtilityTest, MeasuresAnglesFromStraightUp) {
  const struct {
    Vec2 way;
    // Degrees grow counterclockwise from straight up, so up and left is 45. The two functions part
    // at level and zero ways: to the right one gives -90 and the other 0, so they cannot be
    // swapped.
    float between, ofVelocity;
  } cases[] = {{{0, 2}, 0, 0},   {{-1, 1}, 45, 45},  {{1, -1}, 225, 225}, {{0, -1}, 180, 180},
               {{1, 0}, -90, 0}, {{-1, 0}, 90, 180}, {{0, 0}, 0, 180}};
  for (const auto& [way, between, ofVelocity] : cases) {
    SCOPED_TRACE(fmt::format("{}, {}", way.x, way.y));
    EXPECT_NEAR(Utility::GetAngleBetweenPos({3, 4}, Vec2(3, 4) + way), between, 1e-3f);
    EXPECT_NEAR(Utility::GetAngleOfVelocity(way), ofVelocity, 1e-3f);
  }
  EXPECT_NEAR(Utility::GetAngleBetweenVectors({1, 1}, {1, -1}), 90, 1e-3f);
  // The way is (3, 4) with length 5, hence (0.6, 0.8). Equal points have no direction and give
  // zero instead of a division by zero.
  EXPECT_THAT(Utility::GetForceVector(Vec2(1, 1), Vec2(4, 5)), IsAbout(0.6f, 0.8f));
  EXPECT_EQ(Utility::GetForceVector(Vec2(1, 1), Vec2(1, 1)), Vec2(0));
  EXPECT_EQ(Utility::GetForceVector(Object::Create("Alone"), ObjectRef()), Vec2(0));
}

TEST_F(UtilityTest, ALaunchedBodyLandsOnItsTargetInAnyDirection) {
  const Vec3 start{1, 2, 3};
  // One target lies lower than the start, one higher and one level with it, each in another
  // direction.
  for (const Vec3 target : {Vec3(6, 0, 3), Vec3(1, 3, -4), Vec3(-3, 2, 8)}) {
    const auto body = Make<Rigidbody>();
    // A mass other than 1 shows up an impulse that leaves the mass out.
    body->mass = 3;
    body->useGravity = true;
    body->object()->SetPosition(start);
    body->AddImpulse(Utility::GetPhysicsForceToTarget(body->mass, start, target, 60));
    EXPECT_NEAR(glm::normalize(body->velocity).y, std::sin(glm::radians(60.f)), 1e-4f);
    // The body is not stopped at the target, so the closest approach over all steps is what
    // counts.
    float miss = 100;
    for (int step = 0; step < 150; ++step) {
      app->Step(Time::kFixedStep);
      miss = std::min(miss, glm::distance(body->object()->Position(), target));
    }
    EXPECT_LT(miss, 0.1f);  // Half of what it covers in a step.
  }
  // At 45 degrees a body can never rise more than the distance it has covered, and this target is
  // 7 up but only 1 across. No speed reaches it.
  EXPECT_THROW(Utility::GetPhysicsForceToTarget(1, start, {2, 9, 3}, 45), std::invalid_argument);
}

TEST_F(UtilityTest, FindsWhereSegmentsMeet) {
  const struct {
    const char* what;
    Vec3 b1, b2, point;
    bool inSpace, inPlane;
  } cases[] = {
      {"crossing", {1, -1, 0}, {1, 3, 0}, {1, 0, 0}, true, true},
      {"touching at an end", {4, 0, 0}, {4, 2, 0}, {4, 0, 0}, true, false},
      {"short of the first", {2, 1, 0}, {2, 3, 0}, {2, 0, 0}, false, false},
      {"beyond the first's end", {6, -1, 0}, {6, 1, 0}, {6, 0, 0}, false, false},
      {"parallel", {0, 1, 0}, {4, 1, 0}, {0, 0, 0}, false, false},
      {"skew", {1, -1, 1}, {1, 1, 1}, {0, 0, 0}, false, true},
  };
  for (const auto& [what, b1, b2, point, inSpace, inPlane] : cases) {
    SCOPED_TRACE(what);
    // Starts at 9 to show that the point is written even on failure: where the extended lines
    // cross, or zero if they are parallel or skew.
    Vec3 found{9};
    EXPECT_EQ(Utility::AreLinesIntersecting(found, {0, 0, 0}, {4, 0, 0}, b1, b2), inSpace);
    EXPECT_EQ(found, point);
    for (bool withEnds : {false, true})
      EXPECT_EQ(Utility::AreLinesIntersecting({0, 0}, {4, 0}, b1, b2, withEnds), inPlane);
  }
}

TEST_F(UtilityTest, SavesDataOnlyWithinTheDataFolder) {
  const auto utility = Make<Utility>();
  const Json data{{"score", 7}};
  const auto bytes = Utility::ObjectToByteArray(data).value();
  for (const char* name : {"a.cbor", "a.cbor", "sub/../b.cborx", "sub/c.cbor", "cbor.txt"}) {
    utility->SaveFileToLocal(bytes, name);
  }
  // These are a.cbor, written twice but one file, and sub/c.cbor, so subfolders count. The ending
  // must match whole, which leaves out b.cborx and cbor.txt.
  EXPECT_EQ(Utility::DirCount(Storage::DataFolder(), "cbor"), 2);
  const std::string saved = Storage::Files().Read(Storage::DataFolder() / "a.cbor").value();
  EXPECT_EQ(Utility::ByteArrayToObject(std::vector<std::uint8_t>(saved.begin(), saved.end())), data);
  EXPECT_FALSE(Utility::ObjectToByteArray(nullptr));

  // What matters is where the path ends up: sub/../b.cborx above stays inside, while sub/../../a
  // climbs out.
  for (const char* name : {"../a", "sub/../../a", "/a", ".."}) {
    EXPECT_THROW(utility->SaveFileToLocal(bytes, name), std::invalid_argument) << name;
  }
}

TEST_F(UtilityTest, SetsTheLayerOfInactiveDescendantsOnlyWhenAsked) {
  const ObjectRef top = Object::Create("Top"), leaf = Object::Create("Leaf", Object::Create("Middle", top));
  leaf->SetActive(false);
  // The first call reaches the inactive leaf and the second changes the top alone, so the leaf
  // keeps 3. A null object is passed over.
  GameObjectExtensions::SetLayer(top, 3, true);
  GameObjectExtensions::SetLayer(top, 5, false);
  GameObjectExtensions::SetLayer({}, 7, true);
  EXPECT_EQ(top->layer, 5);
  EXPECT_EQ(leaf->layer, 3);
}

TEST(TileGenerator, LaysOutSquaresAndHexagons) {
  using namespace TileGenerator;
  EXPECT_THAT(GenerateSquareTilePos2D({3, 1}, 1, 0), ElementsAre(IsAbout(1, 0), IsAbout(0, 0), IsAbout(-1, 0)));
  // The gap lies on both sides of a tile, so size 1 and gap 0.5 put the centres 1 + 2 * 0.5 = 2
  // apart, at -1 and 1.
  EXPECT_THAT(GenerateSquareTilePos2D({2, 2}, 1, 0.5f),
              ElementsAre(IsAbout(1, -1), IsAbout(-1, -1), IsAbout(1, 1), IsAbout(-1, 1)));
  EXPECT_THAT(GenerateSquareTilePos2D({3, 0}, 1, 0), IsEmpty());
  EXPECT_THAT(GenerateSquareTilePos2D({0, 3}, 1, 0), IsEmpty());
  EXPECT_THAT(GenerateSquareTilePos({1, 1, 1}, 2, 0), ElementsAre(Vec3(0)));
  EXPECT_THAT(GenerateSquareTilePos({1, 1, 2}, 2, 0), ElementsAre(Vec3(0, 0, -1), Vec3(0, 0, 1)));
  EXPECT_THAT(GenerateHexTilePos({2, 2}, 1, 3, 1),
              ElementsAre(IsAbout(-3.5f, -4.5f), IsAbout(-1.5f, 1.5f), IsAbout(0.5f, -4.5f), IsAbout(2.5f, 1.5f)));
  EXPECT_THAT(GenerateHexTilePos({0, 2}, 1, 3, 1), IsEmpty());
}

}  // namespace
}  // namespace korva
