/*
 * Moves box colliders about and checks the enter and exit messages, the overlap tests and the ray
 * casts. Messages come during simulated time, so those tests wait a moment after each change,
 * while point and ray queries are asked directly. Ear writes what it hears as "+name" and "-name".
 */
#include "engine/physics/physics_2d.h"
#include "engine/physics/trigger_listener.h"
#include "support/app_test.h"

namespace korva {
namespace {

struct Ear : Component, TriggerListener {
  std::string heard;
  // Lets a test act from within the enter message.
  Action onEnter;

  void OnTriggerEnter2D(BoxCollider2D& other) override {
    heard += "+" + other.object()->name;
    onEnter();
  }
  void OnTriggerExit2D(BoxCollider2D& other) override { heard += "-" + other.object()->name; }
};

class PhysicsTest : public AppTest {
 protected:
  static Ref<BoxCollider2D> Box(std::string name, Vec2 position, ObjectRef parent = {}) {
    const auto box = Make<BoxCollider2D>(std::move(name), parent);
    box->object()->SetLocalPosition(position);
    return box;
  }
};

TEST_F(PhysicsTest, EnterAndLeaveGoOnceToTheNearestListenerOfBothSides) {
  // Room is above both colliders yet hears nothing, because Face is nearer to Mouth and Food has
  // an ear of its own.
  const auto room = Make<Ear>("Room"), face = Make<Ear>("Face", room);
  const auto mouth = Box("Mouth", {0, 0}, face), food = Box("Food", {3, 0}, room);
  const auto foodEar = food->object()->Add<Ear>();
  // The boxes are one unit wide, so they touch while their centres are less than 1 apart. Two
  // positions in a row touch, but the enter comes once.
  for (const float x : {1.1f, 0.9f, 0.f, -1.1f}) {
    food->object()->SetPosition(Vec2(x, 0));
    Wait(0.1f);
    EXPECT_EQ(mouth->IsTouching(*food), std::abs(x) < 1);
  }
  EXPECT_EQ(face->heard, "+Food-Food");
  EXPECT_EQ(foodEar->heard, "+Mouth-Mouth");
  EXPECT_EQ(room->heard, "");
}

TEST_F(PhysicsTest, AColliderThatIsDisabledOrDestroyedLeavesEvenFromWithinAHandler) {
  const auto ear = Box("Scanner", {0, 0})->object()->Add<Ear>();
  const auto item = Box("Item", {0, 0});
  // Disabled in the middle of the enter message, the item must still be reported as leaving.
  ear->onEnter = {ear, [&] { item->SetEnabled(false); }};
  Wait(0.1f);
  EXPECT_EQ(ear->heard, "+Item-Item");

  ear->onEnter = {};
  item->SetEnabled(true);
  Wait(0.1f);
  Destroy(item);
  Wait(0.1f);
  EXPECT_EQ(ear->heard, "+Item-Item+Item-Item");
}

TEST_F(PhysicsTest, ABoxTurnsAndScalesWithItsParents) {
  const ObjectRef canvas = Object::Create("Canvas");
  canvas->SetScale(0.01f);
  const auto bar = Box("Bar", {0, 0}, canvas);
  // Scaled by 0.01 this is 6 by 0.2, and the offset puts its left end on the pivot. Turned by 45
  // degrees, it runs from (0, 0) to about (4.2, 4.2).
  bar->size = {600, 20};
  bar->offset = {300, 0};
  bar->object()->SetAngle(45);
  const auto on = Box("On", {4, 4}), beside = Box("Beside", {3, 1});
  Wait(0.1f);
  EXPECT_TRUE(bar->IsTouching(*on));
  // Lies within the bar's upright bounds but about 1.4 from its axis, so a test of bounds alone
  // would wrongly report a touch.
  EXPECT_FALSE(bar->IsTouching(*beside));
  EXPECT_EQ(Physics2D::OverlapPoint({2, 2}), bar);
  EXPECT_FALSE(Physics2D::OverlapPoint({-1, -1}));
  canvas->SetScale(0);
  EXPECT_FALSE(bar->OverlapPoint({0, 0}));
}

TEST_F(PhysicsTest, ARayHitsWhatItStartsInAndWhatItReachesNearestFirst) {
  const auto far = Box("Far", {0, 4}), start = Box("Start", {0, 0});
  Box("Behind", {0, -2});
  Box("Beyond", {0, 6});
  Box("Off", {0, 2})->SetEnabled(false);
  // The direction's length of 10 does not count: the reach is 5. Far's near side is at 3.5, while
  // Beyond's is at 5.5 and out of reach.
  const auto hits = Physics2D::RaycastAll({0, 0}, {0, 10}, 5);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, start);
  EXPECT_EQ(hits[1].collider, far);
  EXPECT_FLOAT_EQ(hits[1].distance, 3.5f);
  // Without a direction, only the box around the starting point is hit.
  EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {0, 0}, 5).size(), 1u);
}

}  // namespace
}  // namespace korva
