/*
 * Checks motion and orientation against positions worked out by hand: dragging over a plane,
 * turning towards the camera, jumping along a curve and cancelling a parent's scale. The first two
 * tests share a fixture with a bare camera, while the jump runs in a whole game that has reached
 * its home screen. There the item that has landed is then reused for the scale check, so the order
 * of the two halves matters.
 */
#include "game/shell/facing_camera.h"
#include "game/shell/jump_move.h"
#include "game/shell/move_on_mouse.h"
#include "game/shell/persistent_scale.h"
#include "support/saved_game.h"
#include "support/ui_test.h"

namespace korva {
namespace {

class CameraMotionTest : public UiTest {
 protected:
  CameraMotionTest() {
    const auto controller = camera->object()->Add<CameraController>();
    controller->GameCamera = controller->UICamera = camera;
    // The expected directions below are worked from this height of 10.
    camera->object()->SetPosition(Vec3(0, 10, 0));
  }
};

TEST_F(CameraMotionTest, AnObjectIsDraggedOverTheGroundUnderACameraThatLooksDown) {
  camera->object()->SetEulerAngles({90, 0, 0});
  const auto mover = Make<MoveOnMouse>();
  mover->object()->SetPosition(Vec3(5, 1, 5));
  const auto missBy = [&](Vec3 place) { return glm::distance(mover->object()->Position(), place); };
  Down({100, 200});
  // The press alone brings the object under the finger, 100 pixels to a unit, and its height of 1
  // is kept.
  EXPECT_LT(missBy({1, 1, 2}), 1e-3f);
  mover->moveEase = 0.5f;
  MoveTo({500, 200});
  // The finger is now over x = 5, and an ease of 0.5 covers half the way from 1, which gives 3.
  EXPECT_LT(missBy({3, 1, 2}), 1e-3f);

  camera->object()->SetEulerAngles({0, 0, 0});  // Along the plane.
  // The view ray runs parallel to the ground and meets it nowhere, so the object must stay where
  // it is.
  MoveTo({0, 0});
  EXPECT_LT(missBy({3, 1, 2}), 1e-3f);
}

TEST_F(CameraMotionTest, AnObjectFacesTheCameraUprightUnderATurnedParent) {
  const ObjectRef parent = Object::Create("Parent");
  parent->SetEulerAngles({10, 20, 30});
  Object& sign = *Make<FacingCamera>("Sign", parent)->object();
  sign.SetPosition(Vec3(2, 6, 4));
  Step();
  const glm::mat3 facing = WorldRotation(sign);
  // From the sign to the camera is (0, 10, 0) - (2, 6, 4) = (-2, 4, -4), whose length is 6.
  EXPECT_LT(glm::distance(facing[2], Vec3(-2, 4, -4) / 6.f), 1e-3f);
  // A level right-hand axis means no roll, although the parent is tilted; the up axis must then
  // point upwards, not down.
  EXPECT_NEAR(facing[0].y, 0, 1e-3f);
  EXPECT_GT(facing[1].y, 0);
}

// The mart's cart items, on the game's own jump curve.
TEST(SceneMotion, AJumpKeepsToItsArcAndAnItemItsSizeInAScaledCart) {
  Playtest game;
  ReachHome(game);
  const ObjectRef item = Object::Create("Item");
  item->SetPosition(Vec3(0, 0, 5));
  int arrivals = 0;
  const auto jump = item->Add<JumpMove>();
  jump->LeanJump({4, 2, 1}, 2, {jump, [&] { ++arrivals; }}, 1, 0.2f);
  // From (0, 0, 0), for the start is laid at z 0, over (2, 2, 0) and (4, 3, 0).
  const auto arc = [](float t) {
    const float s = 1 - t;
    return 3 * s * s * t * Vec3(2, 2, 0) + 3 * s * t * t * Vec3(4, 3, 0) + t * t * t * Vec3(4, 2, 1);
  };
  // Still inside the delay of 0.2, so even the start at z 0 has not been applied. The next wait
  // ends just past it.
  game.Wait(0.15f);
  EXPECT_EQ(item->Position(), Vec3(0, 0, 5));
  game.Wait(0.06f);
  const double start = game.Elapsed();
  float highest = 0;
  // The limit of 2 seconds ends the loop if the jump never reports its arrival.
  while (arrivals == 0 && game.Elapsed() - start < 2) {
    game.Step();
    float miss = 1;
    // Takes the nearest of 1001 points on the curve, so the path is checked whatever the easing
    // along it.
    for (int i = 0; i <= 1000; ++i) miss = std::min(miss, glm::distance(arc(i / 1000.f), item->Position()));
    EXPECT_LT(miss, 0.01f);
    highest = std::max(highest, item->Position().y);
  }
  EXPECT_NEAR(game.Elapsed() - start, 1, 0.05f);
  EXPECT_EQ(item->Position(), Vec3(4, 2, 1));
  // The curve peaks near 2.39, above its end at 2; a straight flight would not get past 2.
  EXPECT_GT(highest, 2.1f);

  const ObjectRef cart = Object::Create("Cart");
  cart->localScale = {2, 0.5f, 1};
  item->SetParent(cart);
  const auto keeper = item->Add<PersistentScale>();
  keeper->FixedScale = Vec3(1);
  keeper->ScaledParent = cart;
  game.Step();
  // The inverse of the cart's (2, 0.5, 1), so that the product is the fixed scale of 1.
  EXPECT_EQ(item->localScale, Vec3(0.5f, 2, 1));
  EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace korva
